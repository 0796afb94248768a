/*
 * Bakes the question files from start to end. It reads the world and the phrasebooks, drafts the
 * questions, gives them their wrong answers, and checks them in every language before the first
 * file is written, so a single fault keeps all of them from being written. Each language then gets
 * one file for each category and difficulty, filled from the same list of questions.
 */
#include "bake/questions/questions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "bake/questions/fairness.h"
#include "bake/questions/wording.h"
#include "bake/questions/wrong_answers.h"
#include "bake/text/xml_list.h"

namespace bake {
namespace {

using Faults = std::vector<std::string>;

Faults faultsOf(const Question& question, const World& world, const std::vector<Phrasebook>& books) {
    Faults faults = faultsOfFacts(question, world);
    // The first book is taken for the English one, against which the other wordings are compared
    // to find text left untranslated, so English must stay first among the languages.
    const Wording english = wordingOf(question, books.front());
    for (const Phrasebook& book : books) {
        for (const std::string& fault : faultsOfWording(wordingOf(question, book), book.language, english)) {
            faults.push_back(fault + " (" + std::string(book.language.code) + ")");
        }
    }
    return faults;
}

// Throws with every fault at once, so that one bake shows all that needs mending.
std::vector<Question> checkedQuestions(const std::vector<Draft>& drafts, const World& world,
                                       const std::vector<Phrasebook>& books) {
    std::vector<Question> questions;
    std::string report;
    for (const Draft& draft : drafts) {
        const std::string heading = "\n  " + draft.question.name() + ": ";
        try {
            // The question joins the list before it is checked, so one with faults still counts
            // towards the totals of the bank. One whose wrong answers cannot be found throws
            // before that and is missing from them, which may bring further faults about too few
            // questions.
            questions.push_back(withWrongAnswers(draft, world, books));
            for (const std::string& fault : faultsOf(questions.back(), world, books))
                report += heading + fault;
        } catch (const std::runtime_error& error) {
            // A missing translation also lands here. It ends the checks of this question alone,
            // and the loop goes on with the next draft.
            report += heading + error.what();
        }
    }
    for (const std::string& fault : faultsOfBank(questions)) report += "\n  " + fault;
    if (!report.empty()) throw std::runtime_error("these need mending:" + report);
    return questions;
}

// The game skips the first field. It holds the name by which the baker reports the question.
std::vector<std::string> recordOf(const Question& question, const Phrasebook& book) {
    const Wording wording = wordingOf(question, book);
    std::vector<std::string> fields{question.name(), book.language.bakeText(wording.text)};
    // The right answer comes first, as wordingOf puts it there.
    for (const std::string& answer : wording.answers) fields.push_back(book.language.bakeText(answer));
    // Text questions write an empty picture, so that every record has the same 7 fields: the name,
    // the text, 4 answers and the picture.
    fields.push_back(question.picture);
    return fields;
}

void writeFiles(Output& output, const std::vector<Question>& questions, const Phrasebook& book) {
    for (const Category& category : kCategories) {
        for (const Difficulty level : kDifficulties) {
            std::vector<std::vector<std::string>> records;
            for (const Question& question : questions) {
                if (question.isIn(category.key, level)) records.push_back(recordOf(question, book));
            }
            output.write(book.language.asset(fileName(category.key, level)), xmlRecords(records));
        }
    }
}

void bakeQuestions(Output& output, const Folders& folders) {
    const World world = readWorld(folders);
    const std::vector<Phrasebook> books = readPhrasebooks(folders, world);
    const std::vector<Question> questions = checkedQuestions(draftQuestions(folders, world), world, books);
    for (const Phrasebook& book : books) writeFiles(output, questions, book);
}

}  // namespace

void planQuestions(Plan& plan) {
    const Folders folders = plan.folders;
    // The folder of the countries table is listed rather than the table, which takes in the other
    // tables beside it.
    std::vector<Path> inputs{factTable(folders, "countries").parent_path(),
                             landmarkTable(folders),
                             translationFolder(folders),
                             folders.lockFile(),
                             folders.code("questions"),
                             folders.code("text"),
                             folders.code("geo")};
    std::ranges::copy(folders.textCode(), std::back_inserter(inputs));
    // The task holds its own copy of the folders, so it does not depend on this function's locals
    // when it runs.
    plan.add({"questions", std::move(inputs), [=](Output& output) { bakeQuestions(output, folders); }});
}

}  // namespace bake
