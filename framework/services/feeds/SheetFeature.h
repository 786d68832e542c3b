#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/services/feeds/ConfigurationFeature.h"
#include "framework/services/feeds/FeedOutcome.h"
#include "framework/services/feeds/FeedsSettings.h"
#include "framework/services/feeds/LoadType.h"
#include "framework/services/feeds/Sheet.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace Modules::Remote {

using StringSheet = ::Sheet<std::string, std::string, std::string>;

// A spreadsheet tab read as a sheet of strings, from the spreadsheet web-app
// endpoint ("<sheets base>/macros/s/<macros id>/exec?spreadsheet=<id>&gid=<tab>")
// or from a grid file of the build. Both give grid text: a JSON array of rows,
// each an array of as many strings as the head row. The ids hold only letters,
// digits, '-' and '_'. A failed load keeps the sheet as it was. Completions run
// on the main thread; requests in flight when the feed goes are stopped.
class SheetFeature : public ConfigurationFeature {
public:
    using Completion = std::function<void(const FeedOutcome& outcome)>;

    // `csvFile`: the grid text used when `loadType` is Csv. `settings` must not be null.
    SheetFeature(std::string name, std::string macrosId, std::string spreadsheetId, std::string gid,
                 LoadType loadType, std::string csvFile, std::shared_ptr<const FeedsSettings> settings,
                 Platform::MainThreadQueue& queue);

    // Builds the address, then loads the sheet as `loadType` says: Remote
    // fetches it (a status outside 2xx fails with it), Csv reads `csvFile` at
    // once, None loads nothing. Failures are logged.
    void Initialize() override { Initialize({}); }
    // The same; `completion` learns the outcome once the load ends.
    void Initialize(Completion completion);

    // The sheet of the last successful load; null until then.
    const std::shared_ptr<const StringSheet>& GetSheet() const { return sheet_; }
    LoadType GetLoadType() const { return loadType_; }
    // The address built by the last Initialize, kept in memory only.
    const std::string& LastUrl() const { return url_; }

private:
    // Reads grid text into the sheet; false with `error` when it is no grid.
    bool Load(const std::string& text, std::string& error);
    // Logs a failure and hands the outcome to the completion: now, or from the
    // queue when `later` (so it never runs inside Initialize).
    void Finish(FeedOutcome outcome, Completion completion, bool later);

    std::string macrosId_;
    std::string spreadsheetId_;
    std::string gid_;
    LoadType loadType_;
    std::string csvFile_;
    std::shared_ptr<const FeedsSettings> settings_;
    Platform::MainThreadQueue& queue_;
    std::string url_;
    std::shared_ptr<const StringSheet> sheet_;
    // Last: it goes first, stopping the requests whose completions refer to this feed.
    std::unique_ptr<Platform::HttpClient> client_;
};

}  // namespace Modules::Remote
