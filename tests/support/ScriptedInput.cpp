/*
 * Plays a parsed input script on one phone in place of its usual input source. Frames come from
 * the caller's function if there is one, otherwise from stepping this phone alone. A script that
 * does not parse fails the test before the phone is touched.
 */
#include "support/ScriptedInput.h"

#include <gtest/gtest.h>

#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"

namespace felt::test {

void PlayInput(PhoneScene& phone, std::string_view text, const ScriptedInputOptions& options) {
    InputScript script;
    std::string error;
    if (!InputScriptParser::Parse(text, script, error)) {
        ADD_FAILURE() << "input script: " << error;
        return;
    }
    ScriptedInputSource source(std::move(script), options.screenHeight);
    PhoneInput& input = phone.Input();
    InputSource* before = input.Source();
    input.SetSource(&source);
    const auto alone = [&phone] {
        constexpr float dt = InputScript::kFrameTime;
        phone.Step({dt, dt, phone.GetScene().Time().time + dt});
    };
    source.PlayToEnd(options.frame ? options.frame : std::function<void()>(alone),
                     [&](const std::string& file) {
                         if (options.shot) options.shot(file);
                         return true;
                     });
    // The script's source is local to this function, so the phone must get its former source back
    // before returning.
    input.SetSource(before);
}

}  // namespace felt::test
