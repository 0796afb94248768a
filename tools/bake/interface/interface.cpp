/*
 * Adds two steps to the plan for each language, one for the interface and one for the host, and a
 * last one for the names of players. Each step reads one table, has it checked and arranged, and
 * writes the result as an XML list.
 */
#include "bake/interface/interface.h"

#include <algorithm>
#include <iterator>

#include "bake/interface/texts.h"
#include "bake/text/xml_list.h"
#include "content/host_texts.h"
#include "content/interface_texts.h"
#include "content/text_tables.h"

namespace bake {

void planInterface(Plan& plan) {
    const Path translations = plan.folders.data() / "translations";
    // A step names its own table beside the code that all of them share, so the tables of other
    // languages are not among its inputs.
    const auto inputs = [&](const Path& table) {
        std::vector<Path> all{table, plan.folders.code("interface"), plan.folders.code("text")};
        std::ranges::copy(plan.folders.textCode(), std::back_inserter(all));
        return all;
    };

    for (const Language& language : kLanguages) {
        const std::string code(language.code);
        const Path table = translations / "interface" / (code + ".tsv");
        // Captures by value, because the table's path and the code belong to one turn of the loop
        // and the step may run later.
        plan.add({"interface texts " + code, inputs(table), [=](Output& output) {
                      output.write(language.asset(pelvaro::kInterfaceTextsResource),
                                   xmlList(arrangeTexts(readTable(table), language)));
                  }});
        const Path hostTable = translations / "host" / (code + ".tsv");
        plan.add({"host texts " + code, inputs(hostTable), [=](Output& output) {
                      output.write(language.asset(pelvaro::kHostTexts),
                                   xmlList(arrangeHostTexts(readTable(hostTable), language)));
                  }});
    }

    const Path names = translations / "names.tsv";
    plan.add({"player names", inputs(names), [=](Output& output) {
                  // The names are the same in all languages, so the path is built here and not by
                  // a language.
                  output.write(std::string(pelvaro::kNameListResource) + ".xml",
                               xmlList(checkedNames(readTable(names))));
              }});
}

}  // namespace bake
