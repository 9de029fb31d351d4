#pragma once
// The program's identity and the checks of its start-up that need no screen.

#include <string>

#include "framework/Version.h"

namespace zem::Zem32 {

inline constexpr const char* NomProduit = "ZEM";
inline constexpr const char* AnneeProduit = "2006";
inline constexpr const char* CodeLangue = "fr";

// "ZEM" 12.0.9.2.
void LireVersionProgramme(TypeVersion& version);

// The name under which a running instance is known: product, year, language.
std::string NomInstance();

// The smallest screen the program runs on.
inline constexpr int LargeurEcranMin = 1024;
inline constexpr int HauteurEcranMin = 720;
bool EcranSuffisant(int largeur, int hauteur);

}  // namespace zem::Zem32
