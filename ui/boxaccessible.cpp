// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "boxaccessible.h"

#include "controls.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace steer {

namespace {

// Serves a QtTextBox to a screen reader as editable text, answering the text and editing
// interfaces itself through the box's own line-edit calls rather than Qt's line-edit interface.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QtTextBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }
    QtTextBox* box() const { return static_cast<QtTextBox*>(widget()); }

    // A request for the text or editable-text interface gets this object seen through that base,
    // so the methods below answer it; every other interface type gets the widget's usual answer.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the Value is the box's text; the name and description still come from the widget,
        // so the box keeps its own name.
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        // A value written by a screen reader reaches the box only while it is unlocked; on a
        // locked box the request falls through to the widget's own handling.
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Editable and readOnly both follow the box's read-only flag, which sync sets from the
        // form's Locked, so they are always opposite.
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        s.hasPopup = true; // the line edit's context menu
        return s;
    }
    // The unit label names the box it stands by; the box is named by its own name.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        // Drops every Label relation from the widget's list, which leaves no labelled-by link for
        // a screen reader to take a name from; all other relations stay.
        all.removeIf([](const auto& r) { return r.second == QAccessible::Label; });
        return all;
    }

    // ---- Text ---------------------------------------------------------------------------
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The box has at most one selection, index 0; any other index, or no selected text,
        // reports the empty span 0 to 0.
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Qt's line edit takes a start and a length, so the span's end becomes a length: start 1,
        // end 3 selects two characters.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // The end is exclusive: for "635", start 1 and end 3 give "35".
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character stands in the text strip, when the line starts at its left.
        const QFontMetrics metrics(box()->font());
        const QString all = box()->text();
        const QRect area = box()->textArea();
        // The left edge is the strip's left plus the width of the text before the offset: offset 2
        // in "635" measures "63".
        const int x = area.left() + metrics.horizontalAdvance(all.left(offset));
        // At the offset just past the last character there is no character to measure, so the
        // rectangle is one pixel wide, where the cursor would stand.
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        return QRect(box()->mapToGlobal(QPoint(x, area.top())), QSize(width, area.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The screen point is brought into the box's coordinates, and the line edit finds the
        // cursor position nearest it.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the cursor to the substring's end makes the line edit scroll it into view; the start
    // is not used.
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }
    // One run over the whole text, with no attributes of its own: what Orca needs to speak
    // the whole line.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        // An empty string: the single run carries no attributes.
        return QString();
    }

    // ---- Editing ------------------------------------------------------------------------
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (box()->isReadOnly())
            return;
        // The whole new text is set at once; its textChanged reaches the form as an edit through
        // the connection QtTextBox makes.
        box()->setText(box()->text().replace(start, end - start, text));
    }
};

} // namespace

QAccessibleInterface* boxAccessible(QtTextBox* box)
{
    return new BoxAccessible(box);
}

} // namespace steer
