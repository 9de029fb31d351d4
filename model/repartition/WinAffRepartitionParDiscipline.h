#pragma once
// What the display of the distribution by discipline shows: for each
// discipline (in the order of their names) a line of its totals, a line of
// the time nobody is given yet, and a line per teacher of the discipline (in
// the order of their names) with the time he brings, the time given to him
// inside and outside his discipline, his overtime and his time left
// unfilled; totals for the whole base; and the services of one teacher with
// a subtotal per discipline and subject and a total. Times are minutes,
// except the services' durations (hours x 100). The texts are those of the
// display and of its print.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffRepartitionParDiscipline {

struct TLigneDiscipline {
  std::uint32_t RangDiscipline = 0;  // from 1, in the order of the disciplines' names
  std::uint32_t RangProfesseur = 0;  // 0 on the discipline and unassigned lines
  std::uint32_t Professeur = 0;
  bool SansProfesseur = false;  // the unassigned line
  std::uint32_t Discipline = 0;
  std::int32_t HeuresDiscipline = 0;  // on the unassigned line: the unassigned time
  std::int32_t HeuresHorsDiscipline = 0;
  std::int32_t Apport = 0;
  std::int32_t HeuresSup = 0;
  std::int32_t HeuresInutilisees = 0;
  bool EstLigneDiscipline() const { return Professeur == 0 && !SansProfesseur; }
};

struct TTotaux {
  std::int32_t Discipline = 0, HorsDiscipline = 0, Apport = 0, HeuresSup = 0, Inutilisees = 0,
               NonAffectees = 0;
};

struct TLignesDisciplines {
  std::vector<TLigneDiscipline> Lignes;
  TTotaux Totaux;
};

// Every discipline but the default one that has a teacher or unassigned
// time.
TLignesDisciplines RemplirLignesDisciplines();

struct TLigneService {
  std::uint32_t Service = 0;  // 0 on subtotal and total lines
  std::int32_t Duree = 0;     // hours x 100
  std::string NomDiscipline, LibelleMatiere, Classes;
  bool EstTotal() const { return Service == 0 && NomDiscipline.empty() && LibelleMatiere.empty(); }
};

// The teacher's services (the children of his families, not their heads)
// under their subtotals, after the total line when the total is not 0.
std::vector<TLigneService> RemplirLignesServices(std::uint32_t professeur);

// The cells' texts.
std::string TexteDuree(std::int32_t minutes);
std::string TexteEnseignant(const TLigneDiscipline& l, bool court);
std::string TexteApport(const TLigneDiscipline& l);
std::string TexteHeuresDiscipline(const TLigneDiscipline& l);
std::string TexteHeuresHorsDiscipline(const TLigneDiscipline& l);
std::string TexteInutilise(const TLigneDiscipline& l);
std::string TexteHeuresSup(const TLigneDiscipline& l);
// The difference unfilled − overtime of a discipline line ("- " before an
// excess); empty on the other lines.
std::string TexteEcart(const TLigneDiscipline& l);
std::string TexteEcart(std::int32_t inutilisees, std::int32_t heuresSup);

void Initialiser();

}  // namespace zem::WinAffRepartitionParDiscipline
