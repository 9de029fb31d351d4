/*
 * Runs a drawn school through the placement engine and reduces the result to a text, which FNV-1a
 * condenses to 64 bits. EmpreinteDuCalcul builds the school from a witness's size and seed, runs
 * the calculation on its model and returns the text; condensing it and comparing it with Attendu
 * is left to the caller.
 */
#include "tests/generateur/EmpreinteCalcul.h"

#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinStati.h"

namespace zem::generateur {

std::string Empreinte(const TModelePlacement& m) {
  std::string s;
  // Courses are numbered from 1 up to and including NombreCours(). The separators keep
  // neighbouring numbers apart: without them 1 then 23 would read like 12 then 3.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    s += std::to_string(m.Place[c]) + "/" + std::to_string(m.Periode[c]) + "/" +
         std::to_string(m.DomaineCours[c]) + "/" + std::to_string(m.Etat[c]) + " ";
  // The timetables' statistics too.
  TStatistiques statistiques(m, {});
  for (const auto& compteur : statistiques.Compteurs())
    for (const std::int32_t n : compteur) s += std::to_string(n) + " ";
  return s;
}

std::uint64_t Condense(const std::string& texte) {
  // FNV-1a, 64 bits: the same on every machine.
  std::uint64_t h = 14695981039346656037ull;
  // Read as unsigned char, a byte above 127 does not spread its sign into the high bits of h,
  // whatever char is on the machine.
  for (const unsigned char o : texte) {
    h ^= o;
    h *= 1099511628211ull;
  }
  return h;
}

const std::vector<TCalculTemoin>& CalculsTemoins() {
  static const std::vector<TCalculTemoin> temoins = {
      {"small school", PetiteEcolePlacable(), 3, 0xf5e2d01a01efcf99},
      {"collège", CollegePlacable(), 7, 0x918e221873be7f82},
      {"crowded school",
       {.Professeurs = 5,
        .Classes = 4,
        .Salles = 4,
        .HeuresParClasse = 40,
        .UnSurDouble = 2,
        .UnSurQuinzaine = 3,
        .IndisponibilitesParProfesseur = 6},
       1,
       0x226bbd1124c07f6d},
  };
  return temoins;
}

std::string EmpreinteDuCalcul(const TCalculTemoin& temoin, std::size_t evaluateurs,
                              TTravailDuCalcul* travail) {
  TEcolePlacable ecole = EcolePlacable(temoin.Taille, temoin.Graine);
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = ecole.SemainesEvaluees;
  THoteMoteur hote;
  TCalcul calcul(ecole.Modele, parametres, hote);
  calcul.Options.Evaluateurs = evaluateurs;
  calcul.BouclePlacement();
  if (travail != nullptr)
    *travail = {calcul.Evaluation().NombreEvaluations,
                calcul.Evaluation().NombreEvaluationsGardees, calcul.Bilan};
  return Empreinte(ecole.Modele);
}

}  // namespace zem::generateur
