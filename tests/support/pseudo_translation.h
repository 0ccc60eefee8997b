// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// PseudoTranslator and unmarkedTexts: a window's texts that come from no catalogue. With the
// pseudo-translator installed every text that passes through tr() or QCoreApplication::translate
// comes back between markers; a text a person can read on the window without them was typed
// into the code and is never translated.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace zavrelo::test {

inline constexpr char16_t pseudoOpen = u'\u27E6';  // ⟦
inline constexpr char16_t pseudoClose = u'\u27E7'; // ⟧

// Every text asked of it comes back as its source text between ⟦ and ⟧; Qt fills in %n afterwards
// as for any catalogue. Install it before the window is made: the window takes its texts then.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return QChar(pseudoOpen) + QString::fromUtf8(sourceText) + QChar(pseudoClose);
    }
    bool isEmpty() const override { return false; }
};

// Installed for the life of the object.
class PseudoLanguage {
public:
    PseudoLanguage() { QCoreApplication::installTranslator(&m_translator); }
    ~PseudoLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

private:
    PseudoTranslator m_translator;
};

// True when every letter of the text stands between markers: a translated text, possibly with
// arguments (numbers, other translated texts) put into it. A text without letters (a number, a
// readout, a date in figures) needs none.
inline bool fromCatalogue(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(pseudoOpen))
            ++depth;
        else if (c == QChar(pseudoClose))
            depth = std::max(0, depth - 1);
        else if (depth == 0 && c.isLetter())
            return false;
    }
    return true;
}

// A text a person can read, and where: the widget's class and object name, and which of its texts.
struct ShownText {
    QString where;
    QString text;
};

namespace detail {

inline QString plainText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline void addText(std::vector<ShownText>& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.push_back({where, text});
}

inline void addActions(std::vector<ShownText>& texts, const QString& where, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString here = where + QStringLiteral(" action ") + action->objectName();
        addText(texts, here + QStringLiteral(" text"), action->text());
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            addText(texts, here + QStringLiteral(" tooltip"), action->toolTip());
        addText(texts, here + QStringLiteral(" status tip"), action->statusTip());
        if (const QMenu* menu = action->menu()) {
            addText(texts, here + QStringLiteral(" menu title"), menu->title());
            addActions(texts, here, menu->actions());
        }
    }
}

// The texts of a list, table or tree: its headers and, for the first rows, its cells' display
// texts and tooltips.
inline void addItems(std::vector<ShownText>& texts, const QString& where, const QAbstractItemModel* model)
{
    if (model == nullptr)
        return;
    constexpr int rowsRead = 200;
    for (int c = 0; c < model->columnCount(); ++c)
        addText(texts, where + QStringLiteral(" column header"), model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < std::min(model->rowCount(), rowsRead); ++r) {
        addText(texts, where + QStringLiteral(" row header"), model->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            addText(texts, where + QStringLiteral(" item"), model->data(index, Qt::DisplayRole).toString());
            addText(texts, where + QStringLiteral(" item tooltip"), model->data(index, Qt::ToolTipRole).toString());
        }
    }
}

inline void addWidgetTexts(std::vector<ShownText>& texts, const QWidget* w)
{
    const QString where = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (w->isWindow() || qobject_cast<const QDockWidget*>(w))
        addText(texts, where + QStringLiteral(" title"), w->windowTitle());
    addText(texts, where + QStringLiteral(" tooltip"), plainText(w->toolTip(), Qt::AutoText));
    addText(texts, where + QStringLiteral(" status tip"), w->statusTip());
    addText(texts, where + QStringLiteral(" what's this"), plainText(w->whatsThis(), Qt::AutoText));
    addText(texts, where + QStringLiteral(" accessible name"), w->accessibleName());
    addText(texts, where + QStringLiteral(" accessible description"), w->accessibleDescription());
    addActions(texts, where, w->actions());

    if (const auto* label = qobject_cast<const QLabel*>(w))
        addText(texts, where, plainText(label->text(), label->textFormat()));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        addText(texts, where, button->text());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        addText(texts, where, edit->text());
        addText(texts, where + QStringLiteral(" placeholder"), edit->placeholderText());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
        addText(texts, where, plain->toPlainText());
        addText(texts, where + QStringLiteral(" placeholder"), plain->placeholderText());
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
        addText(texts, where, rich->toPlainText());
        addText(texts, where + QStringLiteral(" placeholder"), rich->placeholderText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i) {
            addText(texts, where + QStringLiteral(" item"), combo->itemText(i));
            addText(texts, where + QStringLiteral(" item tooltip"), combo->itemData(i, Qt::ToolTipRole).toString());
        }
        addText(texts, where + QStringLiteral(" placeholder"), combo->placeholderText());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w))
        addText(texts, where + QStringLiteral(" title"), group->title());
    else if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            addText(texts, where + QStringLiteral(" tab"), tabs->tabText(i));
            addText(texts, where + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i));
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(w))
        addText(texts, where + QStringLiteral(" title"), menu->title());
    else if (const auto* progress = qobject_cast<const QProgressBar*>(w)) {
        if (progress->isTextVisible())
            addText(texts, where, progress->text());
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        addText(texts, where + QStringLiteral(" special value"), spin->specialValueText());
        if (const auto* integer = qobject_cast<const QSpinBox*>(w)) {
            addText(texts, where + QStringLiteral(" prefix"), integer->prefix());
            addText(texts, where + QStringLiteral(" suffix"), integer->suffix());
        } else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(w)) {
            addText(texts, where + QStringLiteral(" prefix"), real->prefix());
            addText(texts, where + QStringLiteral(" suffix"), real->suffix());
        }
    }
    // A combo box's list is its own view of the combo's items, already read above.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
        view != nullptr && qobject_cast<const QComboBox*>(view->parentWidget() ? view->parentWidget()->parentWidget()
                                                                               : nullptr) == nullptr)
        addItems(texts, where, view->model());
}

} // namespace detail

// Every text of a window that a person can read: its title, its widgets' texts, tooltips, status
// tips and accessible names, their actions and menus, list items and headers; hidden widgets
// included, since each may show later.
inline std::vector<ShownText> shownTexts(const QWidget& root)
{
    std::vector<ShownText> texts;
    detail::addWidgetTexts(texts, &root);
    for (const QWidget* w : root.findChildren<QWidget*>())
        detail::addWidgetTexts(texts, w);
    return texts;
}

// The readable texts of a window, and any texts given besides (a status bar's hint read after a
// mouse move), that come from no catalogue, one line each ("where: text"), except those the test
// lets through (texts that are no words for people: names of programs, units' symbols...).
inline QStringList unmarkedTexts(std::vector<ShownText> texts,
                                 const std::function<bool(const ShownText&)>& allowed = nullptr)
{
    QStringList faults;
    for (const ShownText& t : texts)
        if (!fromCatalogue(t.text) && !(allowed && allowed(t)))
            faults << t.where + QStringLiteral(": ") + t.text;
    return faults;
}

inline QStringList unmarkedTexts(const QWidget& root, const std::function<bool(const ShownText&)>& allowed = nullptr)
{
    return unmarkedTexts(shownTexts(root), allowed);
}

} // namespace zavrelo::test
