#pragma once

// The room object's pages that are not views.

namespace brellik {

class Gamemc;

/// "start": Play, Continue over a saved game, and the links.
void startHandler(Gamemc& room);

/// "game": arms the HUD, builds the strip and goes on to the resume view.
void gameHandler(Gamemc& room);

/// "end": forgets the game.
void congHandler(Gamemc& room);

/// Arms whichever of the clips that all levels may use are on the page: they need no row in a room's table.
void armSharedSymbols(Gamemc& room);

}  // namespace brellik
