#include "trace_options.h"

#include "presets.h"

#include <charconv>

namespace zavrelo {
namespace {

TraceUsage failure(std::string message) { return {std::nullopt, std::move(message)}; }

} // namespace

TraceUsage parseTraceArguments(const std::vector<std::string>& args)
{
    TraceOptions options;
    std::optional<std::string> presetTitle;
    std::vector<std::string> texts;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            texts.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--armed") {
            options.armedOnly = true;
        } else if (arg == "--preset" || arg == "--ticks" || arg == "--png") {
            if (i + 1 >= args.size())
                return failure(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--preset") {
                presetTitle = value;
            } else if (arg == "--png") {
                if (value.empty())
                    return failure("--png needs a file name");
                options.pngFile = value;
            } else {
                long n = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                if (ec != std::errc() || end != value.data() + value.size() || n < 0)
                    return failure("--ticks wants a whole number of ticks, not '" + value + "'");
                options.ticks = n;
            }
        } else {
            return failure("unknown option '" + arg + "'");
        }
    }

    if (options.armedOnly && !options.pngFile.empty())
        return failure("give either --armed or --png, not both");
    if (presetTitle) {
        if (!texts.empty())
            return failure("give either --preset or the eight parameter texts, not both");
        bool known = false;
        for (const Preset& p : presets())
            known = known || p.title == *presetTitle;
        if (!known)
            return failure("unknown preset '" + *presetTitle + "'");
        options.texts = presetTexts(presetFor(*presetTitle));
    } else if (texts.size() != parameterCount) {
        return failure("expected 8 parameter texts, got " + std::to_string(texts.size()));
    } else {
        for (std::size_t i = 0; i < parameterCount; ++i)
            options.texts[i] = texts[i];
    }
    return {options, {}};
}

} // namespace zavrelo
