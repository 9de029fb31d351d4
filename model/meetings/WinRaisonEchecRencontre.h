#pragma once
// Why a failed meeting cannot be placed: every available minute is taken
// by the teacher's or a parent's meetings (saturation), or the session, the
// teacher, the parents and the meeting share no run of free minutes long
// enough inside one clock hour (crossed unavailability), or the solver
// tried everything. The code is kept with the meeting (CodeEchec) and the
// lists show the reason's text as the hint of its row.

#include <cstdint>
#include <memory>
#include <string>

#include "model/meetings/WinRaisonEchec.h"

namespace zem {

class TRaisonEchecRencontreToutEssaye : public TRaisonEchec {
 public:
  std::string Libelle() const override;
  std::int32_t Code() const override { return 1; }
};

class TRaisonEchecRencontreParSaturation : public TRaisonEchec {
 public:
  // genre: 0 teacher, 1 parent, other: a resource left unnamed.
  TRaisonEchecRencontreParSaturation(std::uint8_t genre, std::uint32_t ressource,
                                     std::uint8_t reduirePause)
      : GenreRessource(genre), Ressource(ressource), ReduirePause(reduirePause) {}
  std::string Libelle() const override;
  std::int32_t Code() const override;

  std::uint8_t GenreRessource;
  std::uint32_t Ressource;
  std::uint8_t ReduirePause;
};

class TRaisonEchecRencontreParIndispoCroisee : public TRaisonEchec {
 public:
  std::string Libelle() const override;
  std::int32_t Code() const override { return 3; }
};

class TAnalyseurEchecRencontreParSaturation : public TAnalyseurEchec {
 public:
  bool Analyser(std::uint32_t rencontre) override;

  std::uint32_t Nombre = 0;
  std::uint32_t DureeTotale = 0;
  std::uint32_t Rencontre = 0;

 private:
  void AnalyserRessource(std::uint8_t genre, std::uint32_t ressource);
};

class TAnalyseurEchecRencontreParIndispoCroisee : public TAnalyseurEchec {
 public:
  bool Analyser(std::uint32_t rencontre) override;
};

namespace WinRaisonEchecRencontre {

// The reason of a code (low byte 1, 2 or 3; none otherwise). A saturation
// names the resource given, which the code itself does not keep.
std::unique_ptr<TRaisonEchec> CreerDepuisCode(std::int32_t code, std::uint32_t ressource = 0);
// The reason noted on a meeting (none when its code is 0 or unknown).
std::unique_ptr<TRaisonEchec> RaisonDeLaRencontre(std::uint32_t rencontre);
// The unavailable minutes of the session, united with those of the
// resource (kind 2 teacher, 3 parent), counted inside the session only.
std::int32_t MinutesIndisponiblesRessource(std::uint32_t session, std::uint8_t genre,
                                           std::uint32_t ressource);

void Initialiser();

}  // namespace WinRaisonEchecRencontre
}  // namespace zem
