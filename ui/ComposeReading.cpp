#include "ComposeReading.h"

#include "EngineText.h"
#include "ImageList.h"
#include "Style.h"
#include "engine/HexagramTable.h"
#include "engine/InterpretationTexts.h"
#include "engine/TrigramTable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace modVellamyDivination {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

void ShowTrigram(const ReadingControls& controls, const TrigramRow* row, int firstValue,
                 int nameLabel) {
    auto set = [&](int index, std::string_view text) {
        if (QLabel* label = controls.lblResult[static_cast<std::size_t>(index)]) {
            label->setText(ui::EngineText(text));
            label->adjustSize();
        }
    };
    set(nameLabel, row != nullptr ? row->name : std::string_view{});
    set(firstValue, row != nullptr ? row->colour : std::string_view{});
    for (int aspect = 0; aspect < AspectCount; ++aspect) {
        set(firstValue + 1 + aspect, row != nullptr
                                         ? row->directions[static_cast<std::size_t>(aspect)]
                                         : std::string_view{});
    }
}

QString Heading(const char* text) {
    return QCoreApplication::translate("ComposeReading", text);
}

// Tells a screen reader what a line picture shows.
QString LineDescription(char digit) {
    switch (digit) {
    case '1':
        return QCoreApplication::translate("ComposeReading", "solid line");
    case '2':
        return QCoreApplication::translate("ComposeReading", "broken line");
    default:
        return {};
    }
}

void Insert(QTextCursor& cursor, const QString& text, const QColor& colour, bool bold) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.insertText(text, format);
}

// Replaces a box's text with what `write` puts at the cursor, in one edit so that it is laid
// out once. The box keeps its scroll bar meanwhile: otherwise the bar comes and goes as the text
// grows, and every change of the text's width lays the whole text out again.
template <typename Write> void Rewrite(QTextEdit* box, Write write) {
    const Qt::ScrollBarPolicy policy = box->verticalScrollBarPolicy();
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->clear();
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    write(cursor);
    cursor.endEditBlock();
    box->setVerticalScrollBarPolicy(policy);
    box->moveCursor(QTextCursor::Start);
}

void ShowPicture(const ReadingControls& controls, int index, char digit) {
    if (QLabel* picture = controls.picLine[static_cast<std::size_t>(index)]) {
        picture->setPixmap(controls.IMG != nullptr ? controls.IMG->pictureOf(digit) : QPixmap());
        picture->setAccessibleDescription(LineDescription(digit));
    }
}

} // namespace

void ComposeReading(const ReadingControls& controls, const std::int16_t& upper,
                    const std::int16_t& lower, const std::int16_t& moving) {
    const TrigramRow* upperRow = TrigramTable::row(upper);
    const TrigramRow* lowerRow = TrigramTable::row(lower);
    const HexagramMatch match = FindHexagram(upper, lower);

    QString name, number, judgement, image, lineText;
    std::string changed;
    if (match.row != nullptr) {
        name = ui::EngineText(match.row->name);
        number = QString::number(match.row->number);
        judgement = ui::EngineText(Judgement(match.row->number));
        image = ui::EngineText(Image(match.row->number));
        changed = ChangedPattern(match.castPattern, moving);
        lineText = ui::EngineText(LineText(match.row->number, moving));
    }

    ShowTrigram(controls, upperRow, ReadingControls::upperValues, ReadingControls::upperName);
    ShowTrigram(controls, lowerRow, ReadingControls::lowerValues, ReadingControls::lowerName);

    if (QTextEdit* box = controls.RTB[ReadingControls::hexagramText]) {
        Rewrite(box, [&](QTextCursor& cursor) {
            const QColor& heading = ui::colours::lightCyan;
            const QColor& value = ui::colours::white;
            Insert(cursor, Heading(QT_TRANSLATE_NOOP("ComposeReading", "Name")) + kLineBreak,
                   heading, true);
            Insert(cursor, name + kLineBreak + kLineBreak, value, false);
            Insert(cursor,
                   Heading(QT_TRANSLATE_NOOP("ComposeReading", "Hexagram Number")) + kLineBreak,
                   heading, true);
            Insert(cursor, number + kLineBreak + kLineBreak, value, false);
            Insert(cursor, Heading(QT_TRANSLATE_NOOP("ComposeReading", "Judgement")) + kLineBreak,
                   heading, true);
            Insert(cursor, judgement + kLineBreak + kLineBreak, value, false);
            Insert(cursor, Heading(QT_TRANSLATE_NOOP("ComposeReading", "Image")) + kLineBreak,
                   heading, true);
            Insert(cursor, image + kLineBreak, value, false);
        });
    }
    if (QTextEdit* box = controls.RTB[ReadingControls::changingLineText]) {
        Rewrite(box,
                [&](QTextCursor& cursor) { Insert(cursor, lineText, ui::colours::white, false); });
    }

    // Without a hexagram each trigram still draws its own three lines where it is in range, and
    // the changed hexagram equals the cast one.
    for (int i = 0; i < 6; ++i) {
        const TrigramRow* row = i < 3 ? upperRow : lowerRow;
        const char digit = row != nullptr ? row->pattern[static_cast<std::size_t>(i % 3)] : '\0';
        const char changedDigit =
            changed.size() == 6 ? changed[static_cast<std::size_t>(i)] : digit;
        ShowPicture(controls, ReadingControls::upperLines + i, digit); // both trigrams' lines
        ShowPicture(controls, ReadingControls::hexagramLines + i, digit);
        ShowPicture(controls, ReadingControls::changedLines + i, changedDigit);
    }
}

} // namespace modVellamyDivination
