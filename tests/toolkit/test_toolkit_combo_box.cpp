// SPDX-License-Identifier: GPL-3.0-or-later

// The editable drop-downs: a choice from the list is reported, typing is not.

#include "combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using zavrelo::ComboBox;

// Drives a ComboBox with synthetic mouse, key and wheel events, and checks how often itemChosen
// fires and which text is left. Qt Test calls init() and cleanup() around each data row, so every
// row starts from a new window with "max" shown and the focus on the combo. The _data() functions
// supply the rows that the test of the same name fetches.
class TestComboBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choiceFromListIsReported_data();
    void choiceFromListIsReported();
    void typingIsNotReported_data();
    void typingIsNotReported();
    void wheelActsOnlyWithTheFocus_data();
    void wheelActsOnlyWithTheFocus();

private:
    QAbstractItemView* openList();

    // Owns the combo and the line edit as their Qt parent; the two raw pointers below dangle once
    // cleanup() has reset it, until init() sets them again.
    std::unique_ptr<QWidget> host;
    ComboBox* combo = nullptr;
    QLineEdit* next = nullptr;
};

// Built like the speed box: its text is an item, but not the first one.
void TestComboBox::init()
{
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    combo = new ComboBox(QStringList{"media", "min", "max"}, QStringLiteral("max"), host.get());
    next = new QLineEdit(host.get());
    layout->addWidget(combo);
    layout->addWidget(next);
    host->show();
    // The window must be active before the focus is set: the typing test sends its keys to
    // QApplication::focusWidget(), which is null while no window is active.
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    combo->setFocus();
    QCOMPARE(combo->currentText(), QStringLiteral("max"));
}

void TestComboBox::cleanup() { host.reset(); }

// Returns null when the popup does not appear in time, because QVERIFY cannot be used in a
// function that returns a value; the caller verifies the pointer.
QAbstractItemView* TestComboBox::openList()
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return nullptr;
    return view;
}

void TestComboBox::choiceFromListIsReported_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chosen");

    QTest::addRow("mouse, first item") << true << 0 << "media";
    // Picking the current item leaves the text as it was, yet must still count as one choice.
    QTest::addRow("mouse, the item already shown") << true << 2 << "max";
    QTest::addRow("keyboard, first item") << false << 0 << "media";
    QTest::addRow("keyboard, second item") << false << 1 << "min";
}

void TestComboBox::choiceFromListIsReported()
{
    QFETCH(bool, byMouse);
    QFETCH(int, row);
    QFETCH(QString, chosen);

    QSignalSpy itemChosen(combo, &ComboBox::itemChosen);
    QAbstractItemView* view = openList();
    QVERIFY(view);
    const QModelIndex item = combo->model()->index(row, 0);
    if (byMouse) {
        QWindow* popup = view->window()->windowHandle();
        // The click is sent to the popup's window, so the item's centre is converted from viewport
        // to window coordinates.
        const QPoint at = view->viewport()->mapTo(view->window(), view->visualRect(item).center());
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        // The combo holds "max", so the start is set to the first row; from there, row 1 takes one
        // Down and ends on "min".
        view->setCurrentIndex(combo->model()->index(0, 0));
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    }

    // The popup may close only after some events have run, so this polls instead of checking once.
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(itemChosen.count(), 1);
    QCOMPARE(combo->currentText(), chosen);
}

enum class Then { Nothing, Enter, Tab };
Q_DECLARE_METATYPE(Then)

void TestComboBox::typingIsNotReported_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Then>("then");

    QTest::addRow("a text off the list") << "veloce" << Then::Nothing;
    QTest::addRow("an item's text") << "min" << Then::Nothing;
    QTest::addRow("a text off the list, then Enter") << "veloce" << Then::Enter;
    QTest::addRow("an item's text, then Enter") << "min" << Then::Enter;
    // The text must stay "MEDIA", not be replaced by the matching item "media".
    QTest::addRow("an item's text in capitals, then Enter") << "MEDIA" << Then::Enter;
    QTest::addRow("an item's text, then Tab") << "min" << Then::Tab;
    QTest::addRow("nothing typed, then Tab") << "" << Then::Tab;
}

void TestComboBox::typingIsNotReported()
{
    QFETCH(QString, typed);
    QFETCH(Then, then);

    QSignalSpy itemChosen(combo, &ComboBox::itemChosen);
    // With the text selected, the first key replaces "max" instead of adding to it.
    if (!typed.isEmpty())
        combo->lineEdit()->selectAll();
    // Keys go where the window sends them: to the widget with the focus.
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, combo);
    QTest::keyClicks(focus, typed);
    if (then == Then::Enter)
        QTest::keyClick(focus, Qt::Key_Return);
    if (then == Then::Tab) {
        QTest::keyClick(focus, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Runs the event loop briefly, so that a signal arriving late is counted too.
    QTest::qWait(20);

    QCOMPARE(itemChosen.count(), 0);
    QCOMPARE(combo->currentText(), typed.isEmpty() ? QStringLiteral("max") : typed);
}

void TestComboBox::wheelActsOnlyWithTheFocus_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notch");
    QTest::addColumn<QString>("shown");

    // One notch up moves to the item above, down to the one below, as the arrow keys do.
    QTest::addRow("focused, up") << true << 120 << "min";
    // There is no item below "max", so neither the text nor the signal count changes.
    QTest::addRow("focused, down from the last item") << true << -120 << "max";
    QTest::addRow("not focused, up") << false << 120 << "max";
    QTest::addRow("not focused, down") << false << -120 << "max";
}

void TestComboBox::wheelActsOnlyWithTheFocus()
{
    QFETCH(bool, focused);
    QFETCH(int, notch);
    QFETCH(QString, shown);

    if (!focused)
        next->setFocus();
    QSignalSpy itemChosen(combo, &ComboBox::itemChosen);
    const QPointF at = QRectF(combo->rect()).center();
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);

    QCOMPARE(combo->currentText(), shown);
    // A wheel choice is a choice from the list.
    QCOMPARE(itemChosen.count(), shown == QLatin1String("max") ? 0 : 1);
    // The wheel must not move the focus either. The cast gives both branches a common pointer
    // type.
    QCOMPARE(QApplication::focusWidget(), focused ? static_cast<QWidget*>(combo) : next);
}

QTEST_MAIN(TestComboBox)
#include "test_toolkit_combo_box.moc"
