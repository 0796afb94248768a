#include "bake/questions/wording.h"

#include <glib.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/text/wrap.h"
#include "content/language.h"
#include "content/text_widths.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

constexpr std::string_view kSubjectMark = "{}";
constexpr Room kAnswerRoom{pelvaro::kAnswerWidth, 2};
constexpr std::size_t kCardLines = 5;

// Names that begin with this many equal letters give each other away, as Germany and German do. A Chinese
// character says as much as a syllable.
std::ptrdiff_t tellingLetters(const Language& language) { return language.code == "zh" ? 2 : 5; }

Room cardRoom(const Language& language) {
    return {static_cast<std::size_t>(pelvaro::questionWidth(inTheGame(language))), kCardLines};
}

std::string capitalised(std::string_view text) {
    std::u32string points = pelvaro::decodeUtf8(text);
    if (!points.empty()) points[0] = g_unichar_totitle(points[0]);
    return pelvaro::encodeUtf8(points);
}

std::u32string folded(std::string_view text) {
    std::u32string points = pelvaro::decodeUtf8(text);
    for (char32_t& point : points) point = g_unichar_tolower(point);
    return points;
}

// How many lines the text takes on the question card.
std::size_t cardLines(const std::string& text, const Language& language) {
    return wrappedLines(text, cardRoom(language).width, language);
}

constexpr std::string_view kLoneMark = "？";

std::string withoutMark(const std::string& text) { return text.substr(0, text.size() - kLoneMark.size()); }

// Chinese and Japanese break anywhere, so a question one character too long has its mark alone on a line.
bool leavesLoneMark(const std::string& text, const Language& language) {
    return text.ends_with(kLoneMark) && leavesMarkAlone(text, cardRoom(language).width, language);
}

bool givesAway(const std::string& subject, const std::string& answer, const Language& language) {
    if (subject.empty()) return false;
    const std::u32string one = folded(subject);
    const std::u32string other = folded(answer);
    if (one.find(other) != std::u32string::npos || other.find(one) != std::u32string::npos) return true;
    return std::ranges::mismatch(one, other).in1 - one.begin() >= tellingLetters(language);
}

bool hasLatinLetters(const std::string& text) {
    return std::ranges::any_of(pelvaro::decodeUtf8(text), [](char32_t point) {
        return g_unichar_get_script(point) == G_UNICODE_SCRIPT_LATIN;
    });
}

// Names may well be spelt as in English, but not in another script, and never a whole question.
bool hasEnglishLeft(const Wording& wording, const Language& language, const Wording& english) {
    if (usesLatinScript(language)) return !language.isEnglish() && wording.text == english.text;
    return hasLatinLetters(wording.text) || std::ranges::any_of(wording.answers, hasLatinLetters);
}

bool fits(const std::string& text, const Room& room, const Language& language) {
    return wrappedLines(text, room.width, language) <= room.lines;
}

// The subject's name as a question puts it in, or nothing.
std::string subjectName(const Question& question, const Phrasebook& book) {
    if (question.subject.empty()) return "";
    const auto form = book.inSentences.find(question.subject);
    const std::string& name = form == book.inSentences.end() ? book.textOf(question.subject) : form->second;
    // "São / Paulo" would read as two places.
    return keptOnOneLine(name, cardRoom(book.language).width, book.language);
}

// The frame with the subject's name put in, if the question has a subject.
std::string filledIn(std::string frame, const std::string& name, const Phrasebook& book) {
    const std::size_t mark = frame.find(kSubjectMark);
    if ((mark == std::string::npos) != name.empty()) {
        throw std::runtime_error("the frame for " + std::string(book.language.code) +
                                 " lacks its {} or has one too many");
    }
    if (!name.empty()) frame.replace(mark, kSubjectMark.size(), name);
    return book.language.typeset(capitalised(frame));
}

// Kanji after kanji, or katakana after katakana, mostly belong to one word.
bool joinsInOneWord(char32_t before, char32_t after) {
    const auto script = [](char32_t letter) { return g_unichar_get_script(letter); };
    const bool kanji = script(before) == G_UNICODE_SCRIPT_HAN && script(after) == G_UNICODE_SCRIPT_HAN;
    const auto isKatakana = [&](char32_t letter) {
        return script(letter) == G_UNICODE_SCRIPT_KATAKANA || letter == U'ー';
    };
    return kanji || (isKatakana(before) && isKatakana(after));
}

bool cutsName(const std::string& lines, const std::string& name) {
    return !name.empty() && !pelvaro::contains(lines, name);
}

// Chinese and Japanese break lines anywhere, and so may cut a name in two ("ニュージーラン / ド"), or a
// Japanese word ("公 / 用語"). A cut name counts as two cut words, since it reads as two places.
int cutWords(const std::string& text, const std::string& name, const Language& language) {
    if (!inTheGame(language).breaksAnywhere()) return 0;
    const std::string lines = wrapped(text, cardRoom(language).width, language);
    int cuts = cutsName(lines, name) ? 2 : 0;
    if (language.code != "jp") return cuts;
    const std::u32string letters = pelvaro::decodeUtf8(lines);
    for (std::size_t i = 1; i + 1 < letters.size(); ++i) {
        if (letters[i] == U'\n' && joinsInOneWord(letters[i - 1], letters[i + 1])) ++cuts;
    }
    return cuts;
}

constexpr std::string_view kWideBlank = "\u3000";

// A name that Chinese or Japanese would still cut at a line's end starts the next line instead, behind
// full-width blanks, which the card does not show at the end of a line; where the card has the lines for it.
std::string withNameWhole(const std::string& text, const std::string& name, const Language& language) {
    const std::size_t width = cardRoom(language).width;
    const std::size_t at = text.find(name);
    if (at == std::string::npos || !inTheGame(language).breaksAnywhere() ||
        !cutsName(wrapped(text, width, language), name))
        return text;
    for (std::string blanks(kWideBlank); blanks.size() < width * kWideBlank.size(); blanks += kWideBlank) {
        std::string moved = text;
        moved.insert(at, blanks);
        if (cardLines(moved, language) > kCardLines) break;
        if (!cutsName(wrapped(moved, width, language), name)) return moved;
    }
    return text;
}

// The frame's shorter wording, where the language has one, whenever it saves a line on the card, so that
// neither the mark nor the end of a word is left alone on the last line, or cuts fewer of the words that the
// longer one cuts. A mark that would still stand alone is left out: the question is complete without it,
// and looks better so.
std::string questionText(const Question& question, const Phrasebook& book) {
    const std::string name = subjectName(question, book);
    std::string text = filledIn(book.textOf(question.frame), name, book);
    const auto shorter = book.texts.find(question.frame + std::string(kShorterFrame));
    if (shorter != book.texts.end()) {
        std::string tighter = filledIn(shorter->second, name, book);
        const std::size_t lines = cardLines(text, book.language);
        const std::size_t tighterLines = cardLines(tighter, book.language);
        const bool cutsFewer = tighterLines == lines &&
                               cutWords(tighter, name, book.language) < cutWords(text, name, book.language);
        if (tighterLines < lines || cutsFewer) text = std::move(tighter);
    }
    text = withNameWhole(text, name, book.language);
    return leavesLoneMark(text, book.language) ? withoutMark(text) : text;
}

}  // namespace

Wording wordingOf(const Question& question, const Phrasebook& book) {
    Wording wording{questionText(question, book)};
    if (!question.subject.empty()) wording.subject = book.textOf(question.subject);
    const auto answer = [&](const std::string& key) {
        return book.language.typeset(capitalised(book.textOf(key)));
    };
    wording.answers.push_back(answer(question.right));
    for (const std::string& wrong : question.wrong) wording.answers.push_back(answer(wrong));
    return wording;
}

std::vector<std::string> faultsOfWording(const Wording& wording, const Language& language,
                                         const Wording& english) {
    std::vector<std::string> faults;
    const std::set<std::string> distinct(wording.answers.begin(), wording.answers.end());
    if (distinct.size() != wording.answers.size()) faults.emplace_back("two answers read the same");
    if (givesAway(wording.subject, wording.answers.front(), language)) {
        faults.push_back(wording.subject + " gives away " + wording.answers.front());
    }
    if (hasEnglishLeft(wording, language, english)) faults.emplace_back("English is left in it");
    if (!fits(wording.text, cardRoom(language), language)) faults.emplace_back("it is too long for the card");
    for (const std::string& answer : wording.answers) {
        if (!fits(answer, kAnswerRoom, language)) faults.push_back(answer + " is too long for a button");
    }
    return faults;
}

}  // namespace bake
