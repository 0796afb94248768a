#pragma once

#include <string>
#include <string_view>

#include "platform/scene/object_ref.h"
#include "turns/match_state.h"

namespace pelvaro {

class Language;
class TextMesh;

// The four kinds of card: a book for the text questions, and one for each kind of picture.
struct CardKind {
    std::string_view category;  // empty for the book
    const char* object;
    const char* clip;
    const char* openingSound;
    const char* closingSound;

    bool isBook() const { return category.empty(); }
};

const CardKind& cardFor(std::string_view category);

// The question card, its four answers and the countdown.
class Card {
public:
    // The card and the answers hang below the interface camera.
    explicit Card(Object& camera);

    // Fills the card and the answer slots, and brings the card in.
    void open(const Question& question, const Language& language) const;
    void close(const QuestionRecord& record) const;

    void bringInAnswer(int slot) const;
    void dismissAnswer(int slot) const;
    void celebrateAnswer(int slot, int burstParticles) const;
    TextMesh& answerText(int slot) const;

    void showTimer(int secondsLeft) const;
    void tickTimer(int secondsLeft) const;
    void hideTimer() const;

private:
    ObjectRef cardObject(const CardKind& kind) const;
    ObjectRef answer(int slot) const;

    Object& camera_;
    ObjectRef timer_;
};

}  // namespace pelvaro
