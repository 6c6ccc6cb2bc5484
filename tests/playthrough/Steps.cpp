/*
 * Turns the lines of a step file into Step values and throws at the first mistake. readSteps cuts
 * off the comment, looks the first word up in kForms, and lets the function found there take the
 * remaining words from the same stream through a StepReader.
 */
#include "Steps.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

/// The words of one line after its step's name.
class StepReader {
public:
    // Keeps references, so the stream, the step and the name must outlive the reader. The step's
    // `where` must already be set, as fail() puts it in front of the message.
    StepReader(std::istringstream& words, Step& step, const std::string& name)
        : mWords(words), mStep(step), mName(name) {}

    /// The rest of the line, without the blanks around it.
    void readText() {
        // With nothing but blanks left the read fails, and the text stays as empty as Step made
        // it, which the check below catches.
        std::getline(mWords >> std::ws, mStep.text);
        // Also takes the carriage return of a Windows line end. For an empty text npos + 1 wraps
        // to 0, which erases nothing.
        mStep.text.erase(mStep.text.find_last_not_of(" \t\r") + 1);
        if (mStep.text.empty())
            fail("needs what to wait for");
    }

    void readPoint() {
        Point point{-1, -1};
        if (!(mWords >> point.x >> point.y))
            fail("needs a pixel, as x y");
        mStep.points.push_back(point);
    }

    void readCount(const char* what) {
        if (!(mWords >> mStep.number) || mStep.number < 1)
            fail(std::string("needs ") + what + ", from 1");
    }

    void readScene() {
        // Zero is allowed here, unlike in readCount: a scene may have an empty list.
        if (!(mWords >> mStep.text >> mStep.number) || mStep.number < 0)
            fail("needs a picture and a number of lines");
    }

private:
    [[noreturn]] void fail(const std::string& need) const {
        throw std::runtime_error(mStep.where + "'" + mName + "' " + need);
    }

    std::istringstream& mWords;
    Step& mStep;
    const std::string& mName;
};

using Kind = Step::Kind;

// A plain function pointer is enough, because the lambdas in kForms capture nothing.
struct StepForm {
    Kind kind;
    void (*read)(StepReader&);
};

const std::map<std::string, StepForm> kForms = {
    {"scene", {Kind::Scene, [](StepReader& reader) { reader.readScene(); }}},
    {"click", {Kind::Click, [](StepReader& reader) { reader.readPoint(); }}},
    {"use",
     {Kind::Use,
      [](StepReader& reader) {
          // The order of the calls is the order of the words: `use 1 600 640` has its slot before
          // its pixel.
          reader.readCount("a slot");
          reader.readPoint();
      }}},
    {"drag",
     {Kind::Drag,
      [](StepReader& reader) {
          reader.readPoint();
          reader.readPoint();
      }}},
    {"message", {Kind::Message, [](StepReader& reader) { reader.readText(); }}},
    {"line", {Kind::Line, [](StepReader& reader) { reader.readText(); }}},
    {"wait", {Kind::Wait, [](StepReader& reader) { reader.readText(); }}},
    {"answer", {Kind::Answer, [](StepReader& reader) { reader.readCount("the number of an answer"); }}},
};

} // namespace

std::vector<Step> readSteps(std::istream& lines, const std::string& fileName) {
    std::vector<Step> steps;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so that the number is the one an editor shows.
        ++number;
        // Without a `#`, find returns npos and substr takes the whole line. A `#` cuts the line
        // wherever it stands, so a text to wait for cannot contain one.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name))
            continue;
        Step step;
        step.where = fileName + ':' + std::to_string(number) + ": ";
        const auto form = kForms.find(name);
        if (form == kForms.end())
            throw std::runtime_error(step.where + "no step is called '" + name + "'");
        step.kind = form->second.kind;
        StepReader reader(words, step, name);
        form->second.read(reader);
        steps.push_back(std::move(step));
    }
    return steps;
}
