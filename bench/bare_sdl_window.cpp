// The yardstick of the start-up benchmark: the least a program does to show a
// window with SDL2. It starts SDL's video, creates a window of the game's
// size on that screen (1280 x 920), clears it to white and presents it (again
// whenever it is exposed), and waits until it is asked to close (the window
// manager, SIGINT or SIGTERM).

#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 920, 0);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) break;
    if (event.type != SDL_WINDOWEVENT) continue;
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) break;
    // A window the server has just put on the screen shows what is drawn
    // after that: every program draws again when told it is exposed.
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
