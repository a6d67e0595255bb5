#include "ui/AGTest.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace dusk {

void AGTest::OnStart() {
    TweeningBehaviour::OnStart();
    StartRoutine(CountDown(30, 2), "CountDown");
}

engine::Routine<> AGTest::CountDown(int to, float duration) {
    constexpr float kFrom = 100;
    engine::Log::Info("AGTest: counting down from {} to {}", kFrom, to);
    auto show = [this](int value) {
        if (engine::ui::Label* label = textField.get()) label->text = std::to_string(value);
    };
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::delta()) {
        // nearbyint rounds halves to even in the default rounding mode.
        const int value =
            static_cast<int>(std::nearbyint(kFrom + (to - kFrom) * (elapsed / duration)));
        show(value);
        engine::Log::Info("{}", value);
        co_await engine::NextFrame();
    }
    show(to);
}

}  // namespace dusk
