#pragma once

#include <string>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/loop/IExecutable.h"
#include "game/core/player/controllers/PlayerDataController.h"
#include "platform/di/Types.h"

namespace Player::Controllers {

// The player's nickname, read from the saved record at start-up and changed by the home
// screen.
class PlayerNicknameController : public Modules::Architecture::Managers::IPublishable,
                                 public Modules::Loop::IExecutable {
public:
    using Interfaces =
        Platform::DI::Types<Modules::Loop::IExecutable, Modules::Architecture::Managers::IPublishable>;
    using Dependencies = Platform::DI::Types<PlayerDataController&>;

    explicit PlayerNicknameController(PlayerDataController& playerDataController)
        : playerDataController_(playerDataController) {}

    // Takes the nickname from the saved record.
    void Execute() override;

    // Keeps `nickname` as it is (an empty text too), writes it into the record and saves.
    void SetNickname(std::string nickname);

    const std::string& Nickname() const { return nickname_; }

private:
    PlayerDataController& playerDataController_;
    std::string nickname_;
};

}  // namespace Player::Controllers
