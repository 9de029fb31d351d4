#pragma once
// The switches and services of the Options and Assistance menus that hold
// no window: the option that lets the default letter templates be changed,
// the base checker's switch, and the change of the language of the texts.

#include <cstdint>
#include <functional>

namespace zem::WinCommandesServices {

// The default letter templates may be changed (off at start): the letter
// templates' display shows them read-only while it is off.
inline bool LettresTypesParDefautModifiables = false;
// Each inverts its switch and answers its new state.
bool InverserLettresTypesParDefaut();
bool InverserVerificateurDeBase();

// The language the texts run in (a Windows language identifier): French
// (France).
inline constexpr std::int32_t LangueFrancaisFrance = 1036;
// The texts switched to that language; on failure the user is told
// ("FicMenusEchecChangementDeLangue") and false is answered.
bool ChangerLangue(std::int32_t langue);

struct TServices {
  // The language modules' switch (true when done). Until they are
  // installed, only the running language is available.
  std::function<bool(std::int32_t langue)> ChangerLangue;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::WinCommandesServices
