// "Save the history" on the demo table's desktop: it shows under the open history panel while a
// mouse drives the phone, and appends the phone's record to the room's file of the day, saying
// where on the message strip.
#include "panels/HistorySaveButton.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <sstream>

#include "app/TableDemo.h"
#include "history/HistoryRecord.h"
#include "panels/LogsManager.h"
#include "panels/PlayerBoard.h"
#include "platform/input/PhoneInput.h"
#include "platform/ui/RectTransform.h"
#include "session/CustomNetworkDiscovery.h"

namespace felt {
namespace {

TEST(HistorySaveButtonTest, TheRecordIsAppendedToTheRoomsFileOfTheDay) {
    TableDemo demo(1600, 800);
    demo.Play();
    Scene& scene = demo.Host().GetScene();
    HistorySaveButton& button = *scene.Get<HistorySaveButton>();
    InputFrame mouse;
    mouse.mouse.present = true;
    scene.Get<PhoneInput>()->Begin(mouse);
    button.Step({});
    EXPECT_TRUE(button.IsShown());
    scene.Get<PhoneInput>()->Begin(InputFrame{});
    button.Step({});
    EXPECT_FALSE(button.IsShown());  // a phone's fingers: no files to keep

    if (auto* discovery = scene.Get<CustomNetworkDiscovery>()) discovery->roomName = "../Friday/night";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("felt-save-" + std::to_string(::getpid())) / "felt" / "history";
    std::filesystem::remove_all(folder.parent_path().parent_path());
    button.Save(folder);
    const HistoryRecord& record = *scene.Get<HistoryRecord>();
    const std::filesystem::path file = HistoryRecord::SavedFile(folder, button.RoomName(), record.Now());
    EXPECT_EQ(file.parent_path(), folder);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    for (const std::string& line : record.Lines()) expected += line + "\n";
    EXPECT_FALSE(record.Lines().empty());
    EXPECT_EQ(text.str(), expected);
    EXPECT_EQ(scene.Get<LogsManager>()->log, "The history is saved in " + file.string());
    std::filesystem::remove_all(folder.parent_path().parent_path());
}

}  // namespace
}  // namespace felt
