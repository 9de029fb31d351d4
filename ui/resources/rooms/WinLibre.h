#pragma once
// The search of free rooms: at which places of the week rooms are free for a
// course of a given length over the displayed weeks, and which ones. In
// fortnightly mode the weeks A and the weeks B are answered apart; in weekly
// mode a room is free at a place only when it is free in both halves, and a
// room group offers the smaller of its free counts in the two halves.

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinLibre {

// The rooms searched: the selection of the rooms list, the extracted rooms,
// every room.
inline constexpr std::uint8_t SourceSelection = 0, SourceExtraites = 1, SourceToutes = 2;

struct TRechercheSalles {
  std::int32_t Duree = 1;  // in places
  bool Hebdomadaire = true;
  std::int32_t Capacite = 0;  // the least wanted; 0: any
  std::uint8_t Source = SourceToutes;
  TypeDomaineHebdomadaire Semaines;  // the weeks looked at
  // With SourceSelection: the rooms chosen.
  std::vector<std::uint32_t> Selection;
};

// For each start place of the week, the rooms free there in the weeks A
// (the whole week in weekly mode) and in the weeks B, in the order of the
// walk; a room group is listed once per free room it offers.
struct TResultatsSalles {
  std::vector<std::vector<std::uint32_t>> A, B;
  bool Trouve() const;
};

TResultatsSalles RechercherSallesLibres(const TRechercheSalles& recherche);
// The results of one room added (its capacity not looked at).
void EvaluerSalle(std::uint32_t salle, const TRechercheSalles& recherche,
                  TResultatsSalles& resultats);

}  // namespace zem::WinLibre
