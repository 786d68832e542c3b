/*
 * Holds a working copy of the nickname: Execute fills it from the player record, and SetNickname
 * updates both before saving.
 */
#include "game/core/player/controllers/PlayerNicknameController.h"

#include <utility>

namespace Player::Controllers {

void PlayerNicknameController::Execute() {
    nickname_ = playerDataController_.PlayerData().nickname;
}

void PlayerNicknameController::SetNickname(std::string nickname) {
    nickname_ = std::move(nickname);
    playerDataController_.PlayerData().nickname = nickname_;
    playerDataController_.Save();
}

}  // namespace Player::Controllers
