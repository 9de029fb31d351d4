#pragma once
// One column of a meetings grid: the minutes it covers, the person whose
// meetings it shows (a teacher, or one or two parents), the meetings that
// cover each of its rows, and the blocks drawn for them.
//
// Two layouts: the hour layout (the grid of one person: a column per clock
// hour of the session, 60 rows of a minute) and the planning layout (a
// column per teacher, a row per minute of the session). Minutes here are
// grid minutes (WinGrilleRencontre): since the session's start in the
// planning, since the start of the session's first hour otherwise.
//
// A group is a run of rows of one column in which each row shares a meeting
// with the rows before it; it never passes the column's rows. One block
// stands for one group. A full rebuild and the incremental updates (a
// meeting just placed, or about to be moved) give the same blocks: the
// incremental update takes out every block that meets the meeting's rows
// and groups that stretch again.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/meetings/WinBlocRencontre.h"

namespace zem {

// What a column asks of the grid that shows it.
class IGrilleJourneesRencontre {
 public:
  virtual ~IGrilleJourneesRencontre() = default;
  // The cells of rows premiere..derniere of the column are to be painted.
  virtual void InvaliderLignes(int colonne, std::int32_t premiere, std::int32_t derniere) = 0;
};

class TZemJourneeRencontre {
 public:
  TZemJourneeRencontre() = default;
  TZemJourneeRencontre(const TZemJourneeRencontre&) = delete;
  TZemJourneeRencontre& operator=(const TZemJourneeRencontre&) = delete;

  // 2 teacher, 3 parents, 0 none.
  std::uint8_t Genre() const { return genre_; }
  std::int32_t Debut() const { return debut_; }
  std::int32_t NombreDeLignes() const { return static_cast<std::int32_t>(parMinute_.size()); }
  std::uint32_t Ressource1() const { return ressource1_; }
  std::uint32_t Ressource2() const { return ressource2_; }
  std::int32_t PremiereMinute() const { return premiere_; }
  std::int32_t DerniereMinute() const { return derniere_; }
  std::uint32_t Session() const { return session_; }
  bool Planning() const { return planning_; }
  int Indice() const { return indice_; }
  const std::vector<std::uint32_t>& RencontresALaLigne(std::int32_t ligne) const {
    return parMinute_[static_cast<std::size_t>(ligne)];
  }
  const std::vector<std::unique_ptr<TBlocRencontre>>& Blocs() const { return blocs_; }

  void DefinirNombreDeLignes(std::int32_t n);
  void DefinirDebut(std::int32_t minute);
  void DefinirRessource1(std::uint32_t r);
  void DefinirRessource2(std::uint32_t r);
  // The resources cleared (each rebuilding), then the kind kept.
  void DefinirGenre(std::uint8_t genre);
  // Lays the column out for its place in the grid: column c (1-based) of k,
  // n rows, over the session in the layout given.
  void Configurer(IGrilleJourneesRencontre* grille, int c, std::int32_t n, int k,
                  std::uint32_t session, bool planning);
  void Reconstruire();
  // A meeting just placed is laid; a meeting about to move is taken out.
  void AjouterRencontre(std::uint32_t rencontre);
  void RetirerRencontre(std::uint32_t rencontre);
  // Whether the column shows a person of the meeting.
  bool EstRencontreDeLaJournee(std::uint32_t rencontre) const;
  void DefinirVisibiliteBlocs(bool visible);
  // The group through row r: its first row and row count (0 when empty),
  // and its meetings.
  void EtendreGroupe(std::int32_t r, std::int32_t& premiere, std::int32_t& nombre,
                     std::vector<std::uint32_t>& rencontres) const;

 private:
  void Invalider(std::int32_t premiere, std::int32_t derniere);
  void PoserRencontre(std::uint32_t rencontre);
  void Poser(std::uint32_t rencontre, std::int32_t debut, std::int32_t duree, bool ajouter);
  void ConstruireBlocs(std::int32_t debut, std::int32_t longueur);
  void MettreAJour(std::uint32_t rencontre, bool ajouter);

  std::uint8_t genre_ = 0;
  std::int32_t debut_ = 0;
  std::uint32_t ressource1_ = 0, ressource2_ = 0;
  std::vector<std::vector<std::uint32_t>> parMinute_;
  std::vector<std::unique_ptr<TBlocRencontre>> blocs_;
  IGrilleJourneesRencontre* grille_ = nullptr;
  std::int32_t premiere_ = 0, derniere_ = 0;
  std::uint32_t session_ = 0;
  bool planning_ = false;
  int indice_ = 0;
};

}  // namespace zem
