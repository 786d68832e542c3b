/*
 * Wraps a Game::GameScene as a HostedGame, so that the host can hold it through the base type; the
 * scene is a plain member, built from the services in the constructor and destroyed with the
 * wrapper.
 */
#include "app/game/ZindaraGame.h"

#include "game/core/scene/GameScene.h"

namespace App {
namespace {

class ZindaraGame : public HostedGame {
public:
    explicit ZindaraGame(const GameServices& services)
        : scene_(Game::GameSceneServices{
              .engine = services.engine,
              .preferences = services.preferences,
              .adNetwork = services.adNetwork,
              .audio = services.audio,
              .links = services.links,
              .shareSheet = services.shareSheet,
              .assetsFolder = services.assetsFolder,
          }) {}

private:
    Game::GameScene scene_;
};

}  // namespace

std::unique_ptr<HostedGame> MakeZindaraGame(const GameServices& services) {
    return std::make_unique<ZindaraGame>(services);
}

}  // namespace App
