/*
 * Presents a question: a card with text or a picture, four answers and a countdown. The category
 * selects a CardKind, which names the object and the clip; open plays that clip forwards and close
 * plays it backwards. Opening fills the answer texts but does not bring the answers in, which the
 * caller does slot by slot. The camera is held by reference and must outlive the card.
 */
#include "turns/stage/card.h"

#include <array>

#include "content/arabian_script.h"
#include "content/language.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// The empty category is what makes isBook() true.
constexpr CardKind kBook{"", "Pitanje jezik pozadina", "Pitanje knjiga izlazi", "openBook", "closeBook"};
constexpr std::array<CardKind, 3> kPictureCards{{
    {categoryKey(QuestionCategory::Flag), "Pitanje zastava pozadina", "Pitanje zastava izlazi", "openFlag",
     "closeFlag"},
    {categoryKey(QuestionCategory::Landmark), "Pitanje slika pozadina", "Pitanje slika izlazi", "openPicture",
     "closePicture"},
    {categoryKey(QuestionCategory::Teritory), "Pitanje teritorija pozadina", "Pitanje teritorija izlazi",
     "openMap", "closeMap"},
}};

void showPicture(Object& card, const QuestionRecord& record) {
    ObjectRef sheet = card.child(0);
    // The flag's sheet has an animation of its own, and the picture belongs on the child below it.
    // The other kinds carry the picture on the sheet itself.
    if (record.category == categoryKey(QuestionCategory::Flag)) {
        sheet->animation().play();
        sheet = sheet->child(0);
    }
    sheet->renderer().material.picture =
        card.world().library().picture(picturePath(record.category, record.picture));
}

}  // namespace

// A category that matches no picture card, an empty one included, gets the book. The result refers
// to a constant table, so it stays valid.
const CardKind& cardFor(std::string_view category) {
    for (const CardKind& kind : kPictureCards) {
        if (kind.category == category) return kind;
    }
    return kBook;
}

Card::Card(Object& camera) : camera_(camera), timer_(camera.world().find("Timer")) {}

void Card::open(const Question& question, const Language& language) const {
    const QuestionRecord& record = question.pitanje;
    for (int index = 0; index < kAnswerSlots; ++index) {
        const std::string& text = index == 0 ? record.correctAnswer : record.wrongAnswers.at(index - 1);
        // The correct answer goes to slot `tacanOdgovor` and the wrong ones follow, wrapping
        // round. With 2 and four slots, the correct one is in slot 2 and the wrong ones in 3, 0
        // and 1.
        setText(answerText((question.tacanOdgovor + index) % kAnswerSlots),
                NapraviTekstPitanja(text, kAnswerWidth, language));
    }
    const CardKind& kind = cardFor(record.category);
    const ObjectRef card = cardObject(kind);
    card->animation().playForwards(kind.clip);
    // Only the book shows the question's text; the other cards show just the picture.
    if (kind.isBook()) {
        setText(card->textInChildren(),
                NapraviTekstPitanja(record.question, questionWidth(language), language));
    } else {
        showPicture(*card, record);
    }
}

// Needs the record that was opened, since its category decides which card goes back.
void Card::close(const QuestionRecord& record) const {
    const CardKind& kind = cardFor(record.category);
    cardObject(kind)->animation().playBackwards(kind.clip);
}

void Card::bringInAnswer(int slot) const { answer(slot)->animation().play("Odgovori dolaze"); }

void Card::dismissAnswer(int slot) const { answer(slot)->animation().play("Odgovori odlaze"); }

void Card::celebrateAnswer(int slot, int burstParticles) const {
    answer(slot)->animation().play("Odgovor Tacan");
    answer(slot)->child(0)->child("Particle System")->particles().emit(burstParticles);
}

TextMesh& Card::answerText(int slot) const { return answer(slot)->child(0)->child("pitanje")->text(); }

void Card::showTimer(int secondsLeft) const {
    // The number is written before the timer is made visible, so an old one is not seen.
    timer_->text().text = std::to_string(secondsLeft);
    timer_->renderer().enabled = true;
}

void Card::tickTimer(int secondsLeft) const {
    showTimer(secondsLeft);
    timer_->animation().play();
}

void Card::hideTimer() const { timer_->renderer().enabled = false; }

ObjectRef Card::cardObject(const CardKind& kind) const {
    return camera_.child("Pitanja nosi")->child(0)->child(kind.object);
}

ObjectRef Card::answer(int slot) const { return camera_.child("Odgovor")->child(slot); }

}  // namespace pelvaro
