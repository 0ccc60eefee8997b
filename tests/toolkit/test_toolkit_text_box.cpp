// SPDX-License-Identifier: GPL-3.0-or-later

// The parameter text box: when it reports a change, what text it holds, and its focus events.

#include "fonts.h"
#include "text_box.h"
#include "twips.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <memory>

using zavrelo::TextBox;

namespace {

// The line of its text that the box shows whole, or -1 when it shows none.
int shownLine(const TextBox& box)
{
    const QRect view = box.viewport()->rect();
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next())
        if (view.contains(box.cursorRect(QTextCursor(block))))
            return block.blockNumber();
    return -1;
}

// A wheel notch over the middle of the box, scrolling down.
void wheelDown(TextBox* box)
{
    const QPointF at = QRectF(box->viewport()->rect()).center();
    QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
}

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programWriteRaisesChangeOnlyOnRealChange_data();
    void programWriteRaisesChangeOnlyOnRealChange();
    void changeRunsBeforeWriteReturnsWithNewText();
    void keepsCarriageReturnAsWritten();
    void typingRaisesOneChangePerKeystroke();
    void enterAddsLineBreak();
    void tabMovesFocusWithoutTyping();
    void focusMovesRaiseGotAndLostFocus();
    void windowActivationIsNoFocusMove();
    void focusReportsComeInPairs_data();
    void focusReportsComeInPairs();
    void alwaysShowsALine_data();
    void alwaysShowsALine();

private:
    std::unique_ptr<QWidget> host;
    TextBox* first = nullptr;
    TextBox* second = nullptr;
};

// Two boxes placed, sized and lettered as the window's first two parameter boxes.
void TestTextBox::init()
{
    host = std::make_unique<QWidget>();
    host->resize(zavrelo::pixelsFromTwips(1665), zavrelo::pixelsFromTwips(1665));
    first = new TextBox(host.get());
    second = new TextBox(host.get());
    first->setGeometry(zavrelo::twipsRect(750, 930, 735, 285));
    second->setGeometry(zavrelo::twipsRect(750, 1230, 735, 285));
    first->setFont(zavrelo::sansSerifFont(true));
    second->setFont(zavrelo::sansSerifFont(true));
    host->show();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
}

void TestTextBox::cleanup() { host.reset(); }

void TestTextBox::programWriteRaisesChangeOnlyOnRealChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("changes");

    QTest::addRow("new text") << "100" << "101" << 1;
    QTest::addRow("same text") << "100" << "100" << 0;
    QTest::addRow("emptied") << "100" << "" << 1;
    QTest::addRow("empty to empty") << "" << "" << 0;
    QTest::addRow("same text with CR LF") << "600\r\n" << "600\r\n" << 0;
    // Qt's document would show both as "600\n"; the box tells them apart.
    QTest::addRow("CR LF to LF") << "600\r\n" << "600\n" << 1;
    QTest::addRow("LF to CR LF") << "600\n" << "600\r\n" << 1;
}

void TestTextBox::programWriteRaisesChangeOnlyOnRealChange()
{
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(int, changes);

    first->setText(before);
    QSignalSpy changed(first, &TextBox::changed);
    first->setText(written);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(first->text(), written);

    // Nothing arrives later from the event loop either.
    QTest::qWait(20);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(first->text(), written);
}

void TestTextBox::changeRunsBeforeWriteReturnsWithNewText()
{
    first->setText(QStringLiteral("1"));
    QStringList seen;
    connect(first, &TextBox::changed, this, [&] { seen << first->text(); });

    first->setText(QStringLiteral("2"));
    QCOMPARE(seen, QStringList{QStringLiteral("2")});
}

void TestTextBox::keepsCarriageReturnAsWritten()
{
    QSignalSpy changed(first, &TextBox::changed);
    first->setText(QStringLiteral("600\r\n"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(first->toPlainText(), QStringLiteral("600\n"));
    QCOMPARE(first->text(), QStringLiteral("600\r\n"));

    // Focus coming and going, and repaints, do not make the box take its document's text.
    first->setFocus();
    second->setFocus();
    first->repaint();
    QTest::qWait(20);
    QCOMPARE(first->text(), QStringLiteral("600\r\n"));
    QCOMPARE(changed.count(), 1);
}

void TestTextBox::typingRaisesOneChangePerKeystroke()
{
    first->setText(QString());
    first->setFocus();
    QStringList seen;
    connect(first, &TextBox::changed, this, [&] { seen << first->text(); });

    QTest::keyClicks(first, QStringLiteral("-12.5"));
    QCOMPARE(seen, (QStringList{"-", "-1", "-12", "-12.", "-12.5"}));

    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(seen.size(), 6);
    QCOMPARE(first->text(), QStringLiteral("-12."));
}

void TestTextBox::enterAddsLineBreak()
{
    first->setText(QStringLiteral("600"));
    first->setFocus();
    first->moveCursor(QTextCursor::End);
    QSignalSpy changed(first, &TextBox::changed);

    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(first->text(), QStringLiteral("600\n"));
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestTextBox::tabMovesFocusWithoutTyping()
{
    first->setText(QStringLiteral("7"));
    first->setFocus();
    QSignalSpy changed(first, &TextBox::changed);

    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(first->text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 0);

    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestTextBox::focusMovesRaiseGotAndLostFocus()
{
    second->setFocus();
    QSignalSpy firstGot(first, &TextBox::gotFocus);
    QSignalSpy firstLost(first, &TextBox::lostFocus);
    QSignalSpy secondGot(second, &TextBox::gotFocus);
    QSignalSpy secondLost(second, &TextBox::lostFocus);

    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(firstGot.count(), 1);
    QCOMPARE(secondLost.count(), 1);
    QCOMPARE(firstLost.count(), 0);

    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(firstLost.count(), 1);
    QCOMPARE(secondGot.count(), 1);
    QCOMPARE(firstGot.count(), 1);
}

// The sphere preview is drawn on gotFocus and erased on lostFocus; a trip to another window and
// back must not erase or redraw it.
void TestTextBox::windowActivationIsNoFocusMove()
{
    first->setFocus();
    QSignalSpy got(first, &TextBox::gotFocus);
    QSignalSpy lost(first, &TextBox::lostFocus);

    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!first->hasFocus());
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    QVERIFY(first->hasFocus());

    QCOMPARE(got.count(), 0);
    QCOMPARE(lost.count(), 0);
}

// While another window is active, a click moves the focus inside this one without any focus event;
// the boxes report the move when the window comes back, each loss after its gain.
// steps: "away" activates another window, "back" this one; "first"/"second" put the focus there
// as a click does; "tab" presses Tab in the focused box.
void TestTextBox::focusReportsComeInPairs_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("firstReports");
    QTest::addColumn<QStringList>("secondReports");

    QTest::addRow("clicked in while away, then Tab")
        << QStringList{"second", "away", "first", "back", "tab"} << QStringList{"got", "lost"}
        << QStringList{"got", "lost", "got"};
    QTest::addRow("clicked out while away")
        << QStringList{"first", "away", "second", "back"} << QStringList{"got", "lost"} << QStringList{"got"};
    QTest::addRow("clicked out and back in while away")
        << QStringList{"first", "away", "second", "first", "back"} << QStringList{"got"} << QStringList{};
    QTest::addRow("away and back twice, then Tab")
        << QStringList{"first", "away", "back", "away", "back", "tab"} << QStringList{"got", "lost"}
        << QStringList{"got"};
}

void TestTextBox::focusReportsComeInPairs()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, firstReports);
    QFETCH(QStringList, secondReports);

    // Nothing focused to begin with, so that every report belongs to the steps.
    host->setFocus();
    QStringList firstSeen, secondSeen;
    for (auto [box, seen] : {std::pair{first, &firstSeen}, std::pair{second, &secondSeen}}) {
        connect(box, &TextBox::gotFocus, this, [seen] { *seen << "got"; });
        connect(box, &TextBox::lostFocus, this, [seen] { *seen << "lost"; });
    }
    QWidget other;
    for (const QString& step : steps) {
        if (step == "away") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (step == "back") {
            host->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(host.get()));
        } else if (step == "tab") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            (step == "first" ? first : second)->setFocus(Qt::MouseFocusReason);
        }
    }

    QCOMPARE(firstSeen, firstReports);
    QCOMPARE(secondSeen, secondReports);
}

// keys: what the user does in the first box, from a program write of `text` with the box focused;
// "write:T" is a program write of T, "tab" leaves the box. shown: the line shown at the end.
void TestTextBox::alwaysShowsALine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("shown");

    const QString startUp = QStringLiteral("600\r\n");
    QTest::addRow("one line as written") << "100" << QStringList{} << 0;
    QTest::addRow("two lines as written") << startUp << QStringList{} << 0;
    // The caret's line is the one shown, empty or not.
    QTest::addRow("Down to the empty line") << startUp << QStringList{"down"} << 1;
    QTest::addRow("Enter at the end") << "600" << QStringList{"end", "enter"} << 1;
    QTest::addRow("Enter, then a digit") << "150" << QStringList{"end", "enter", "7"} << 1;
    QTest::addRow("Down, Backspace") << startUp << QStringList{"down", "backspace"} << 0;
    QTest::addRow("Enter, Backspace") << "600" << QStringList{"end", "enter", "backspace"} << 0;
    QTest::addRow("Enter, Ctrl+Home") << startUp << QStringList{"end", "enter", "ctrl+home"} << 0;
    QTest::addRow("Down, Up") << startUp << QStringList{"down", "up"} << 0;
    // A program write shows the text from its first line.
    QTest::addRow("Enter, then a write") << startUp << QStringList{"end", "enter", "write:700"} << 0;
    QTest::addRow("Down, then a write of two lines")
        << startUp << QStringList{"down", "write:700\r\n"} << 0;
    QTest::addRow("last of three lines, then a write of three")
        << "1\n2\n3" << QStringList{"end", "write:4\n5\n6"} << 0;
    // Once the focus has left, the box shows its first line.
    QTest::addRow("Down, Tab away") << startUp << QStringList{"down", "tab"} << 0;
    QTest::addRow("Enter, Tab away") << "600" << QStringList{"end", "enter", "tab"} << 0;
    // The wheel does not scroll the caret's line away.
    QTest::addRow("wheel") << "1\n2\n3" << QStringList{"wheel"} << 0;
    QTest::addRow("last line, wheel") << "1\n2\n3" << QStringList{"end", "wheel"} << 2;
}

void TestTextBox::alwaysShowsALine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(int, shown);

    first->setText(text);
    first->setFocus(Qt::TabFocusReason);
    for (const QString& key : keys) {
        if (key.startsWith("write:"))
            first->setText(key.mid(6));
        else if (key == "wheel")
            wheelDown(first);
        else if (key == "ctrl+home")
            QTest::keyClick(first, Qt::Key_Home, Qt::ControlModifier);
        else if (key == "end")
            QTest::keyClick(first, Qt::Key_End, Qt::ControlModifier);
        else if (key.size() == 1)
            QTest::keyClicks(first, key);
        else
            QTest::keyClick(first, key == "down"        ? Qt::Key_Down
                                   : key == "up"        ? Qt::Key_Up
                                   : key == "enter"     ? Qt::Key_Return
                                   : key == "backspace" ? Qt::Key_Backspace
                                                        : Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), keys.contains("tab") ? second : first);

    QCOMPARE(shownLine(*first), shown);
    // With one line the box cannot scroll at all.
    if (first->document()->lineCount() == 1)
        QCOMPARE(first->verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestTextBox)
#include "test_toolkit_text_box.moc"
