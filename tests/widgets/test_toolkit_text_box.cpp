// The parameter text box: when it reports a change, what text it holds, and its focus events.

#include "text_box.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using zavrelo::TextBox;

// Tests the parameter text box on its real focus and key paths. Before each test, init builds a
// window holding two boxes, so focus has somewhere to go, and cleanup destroys it, so no text,
// focus or connection carries over. Most tests first put a box in a known state, then attach a
// signal spy or a recording lambda, then act, so the counts cover only the act itself. The
// expected texts come from text(), which keeps line endings that the underlying document does not.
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

private:
    std::unique_ptr<QWidget> host;
    TextBox* first = nullptr;
    TextBox* second = nullptr;
};

void TestTextBox::init()
{
    // The host owns the layout and both boxes, so the two raw pointers are valid only from here
    // until cleanup resets the host.
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    first = new TextBox(host.get());
    second = new TextBox(host.get());
    layout->addWidget(first);
    layout->addWidget(second);
    host->show();
    // Focus and key tests depend on an active window; if activation fails here, the test stops
    // before its own body runs.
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
    // Attached after the first write, so that setting up the old text is not counted. In the row
    // "new text", writing 100 goes unseen and writing 101 gives the one change.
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
    // The lambda reads the box while the signal is being raised, so it catches a change raised
    // before the new text is stored, as well as one delivered late.
    connect(first, &TextBox::changed, this, [&] { seen << first->text(); });

    first->setText(QStringLiteral("2"));
    QCOMPARE(seen, QStringList{QStringLiteral("2")});
}

void TestTextBox::keepsCarriageReturnAsWritten()
{
    QSignalSpy changed(first, &TextBox::changed);
    first->setText(QStringLiteral("600\r\n"));
    QCOMPARE(changed.count(), 1);
    // The document turns CR LF into a plain LF, so the two getters must differ here: four
    // characters from the document, five from the box.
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
    // Unfinished numbers such as "-" and "-12." are reported like any other text; nothing waits
    // for a valid number.
    QCOMPARE(seen, (QStringList{"-", "-1", "-12", "-12.", "-12.5"}));

    QTest::keyClick(first, Qt::Key_Backspace);
    // Deleting counts as a change too, making the sixth entry after the five typed characters.
    QCOMPARE(seen.size(), 6);
    QCOMPARE(first->text(), QStringLiteral("-12."));
}

void TestTextBox::enterAddsLineBreak()
{
    first->setText(QStringLiteral("600"));
    first->setFocus();
    // Return inserts at the cursor, so with the cursor at the start the text would become "\n600"
    // instead.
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
    // A Qt text edit types a tab character by default, so the focus, the text and the change count
    // are each checked.
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(first->text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 0);

    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestTextBox::focusMovesRaiseGotAndLostFocus()
{
    // Focus starts on the other box, so that the move to the first is a real one, and the spies
    // below miss this setup step.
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
    // Shows that Qt really took the focus away, so the zero counts below mean that the box held
    // back its signals, not that nothing happened.
    QVERIFY(!first->hasFocus());
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    QVERIFY(first->hasFocus());

    QCOMPARE(got.count(), 0);
    QCOMPARE(lost.count(), 0);
}

QTEST_MAIN(TestTextBox)
#include "test_toolkit_text_box.moc"
