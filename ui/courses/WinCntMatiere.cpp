#include "ui/courses/WinCntMatiere.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "framework/Crochets.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"

namespace zem::WinCntMatiere {

namespace C = WinContrainteMatiereClasse;

namespace {

// The subjects of a cell's rule in their stored order.
std::pair<std::uint32_t, std::uint32_t> Paire(std::uint32_t a, std::uint32_t b,
                                              std::uint8_t colonne) {
  return colonne == ColSuccession21 ? std::pair{b, a} : std::pair{a, b};
}

void Recalculer(const std::vector<std::uint32_t>& classes) {
  if (!classes.empty() && Services.RecalculerViolations) Services.RecalculerViolations(classes);
}

}  // namespace

std::uint8_t GenreColonne(std::uint8_t colonne) {
  static constexpr std::uint8_t Genres[NombreColonnes] = {
      C::MemeDemiJournee,     C::MemeJournee,    C::DeuxJours, C::SuccessionInterdite,
      C::SuccessionInterdite, C::MaxDemiJournee, C::MaxJournee};
  return colonne < NombreColonnes ? Genres[colonne] : C::Aucune;
}

bool ColonneMaximum(std::uint8_t colonne) {
  return colonne == ColMaxDemiJournee || colonne == ColMaxJournee;
}

std::vector<std::uint32_t> MatieresLiees(std::uint32_t a) {
  std::vector<std::uint32_t> liees;
  if (a == 0) return liees;
  C::ParcourirContraintesGenerales([&] {
    const TContrainteMatiereClasse& r = *C::Unite().Tampon();
    if (r.Matiere1 == a && std::find(liees.begin(), liees.end(), r.Matiere2) == liees.end())
      liees.push_back(r.Matiere2);
    return false;
  });
  const auto cle = [](std::uint32_t m) {
    return std::tuple{std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)),
                      std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code)), m};
  };
  std::sort(liees.begin(), liees.end(),
            [&](std::uint32_t x, std::uint32_t y) { return cle(x) < cle(y); });
  return liees;
}

std::vector<std::uint32_t> ClassesDuTableau() {
  std::vector<std::uint32_t> classes;
  WinClasse::ParcourirClasses(WinClasse::IndexNom, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  return classes;
}

void AjouterMatieres(std::uint32_t a, const std::vector<std::uint32_t>& matieres) {
  for (const std::uint32_t b : matieres)
    C::CreerContrainteMatieresToutesClasses(a, b, C::MemeJournee);
  if (!matieres.empty()) Recalculer(ClassesDuTableau());
}

void SupprimerMatiere(std::uint32_t a, std::uint32_t b) {
  C::SupprimerContraintesDePaire(a, b);
  Recalculer(ClassesDuTableau());
}

std::uint32_t Contrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                         std::uint8_t colonne) {
  if (colonne >= NombreColonnes || a == 0 || b == 0) return 0;
  const auto [m1, m2] = Paire(a, b, colonne);
  TGardePosition garde(C::Unite());
  return C::AllerALaContrainteMatiereClasse(classe, m1, m2, GenreColonne(colonne))
             ? C::Unite().NumeroCourant()
             : 0;
}

std::int32_t Maximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne) {
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  return n ? C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures) : 0;
}

namespace {

bool Supprimer(std::uint32_t numero) {
  if (numero == 0 || !C::Unite().AllerA(numero)) return false;
  return C::SupprimerContrainteMatiereClasseCourante(false);
}

bool Creer(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne,
           std::int32_t maximum) {
  const auto [m1, m2] = Paire(a, b, colonne);
  return C::CreerContrainteMatiereClasse(classe, m1, m2, GenreColonne(colonne), maximum, true,
                                         false);
}

}  // namespace

bool Basculer(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne) {
  if (colonne >= NombreColonnes || ColonneMaximum(colonne)) return false;
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  const bool ok = n ? Supprimer(n) : Creer(classe, a, b, colonne, 0);
  Recalculer({classe});
  return ok;
}

bool DefinirMaximum(std::uint32_t classe, std::uint32_t a, std::uint32_t b, std::uint8_t colonne,
                    std::int32_t places) {
  if (!ColonneMaximum(colonne) || places < 0) return false;
  const std::uint32_t n = Contrainte(classe, a, b, colonne);
  bool ok = true;
  if (n == 0 && places == 0)
    return true;
  else if (places == 0)
    ok = Supprimer(n);
  else if (n)
    ok = C::ModifierMaxHeuresContrainteMatiereClasse(n, places);
  else
    ok = Creer(classe, a, b, colonne, places);
  Recalculer({classe});
  return ok;
}

void SaisirRapidement(const std::vector<std::uint32_t>& classes, std::uint32_t a, std::uint32_t b,
                      std::uint8_t colonne, bool affecter) {
  if (colonne >= NombreColonnes || ColonneMaximum(colonne)) return;
  std::vector<std::uint32_t> changees;
  for (const std::uint32_t classe : classes) {
    const std::uint32_t n = Contrainte(classe, a, b, colonne);
    if (affecter && n == 0 && Creer(classe, a, b, colonne, 0)) changees.push_back(classe);
    if (!affecter && n != 0 && Supprimer(n)) changees.push_back(classe);
  }
  Recalculer(changees);
}

int PreChoixSaisieRapide(const std::vector<std::uint32_t>& classes, std::uint32_t a,
                         std::uint32_t b, std::uint8_t colonne) {
  std::size_t avec = 0;
  for (const std::uint32_t classe : classes) {
    const bool present =
        GenreColonne(colonne) == C::SuccessionInterdite
            ? Contrainte(classe, a, b, ColSuccession12) && Contrainte(classe, a, b, ColSuccession21)
            : Contrainte(classe, a, b, colonne) != 0;
    if (present) ++avec;
  }
  return !classes.empty() && avec == classes.size() ? 1 : 0;
}

std::int64_t CleTri(std::uint32_t classe, std::int32_t rang, std::uint32_t a, std::uint32_t b,
                    int colonne) {
  if (colonne < 0 || colonne >= NombreColonnes) return rang;
  const auto c = static_cast<std::uint8_t>(colonne);
  if (!ColonneMaximum(c)) return rang + (Contrainte(classe, a, b, c) ? 0 : 10000);
  const std::uint32_t n = Contrainte(classe, a, b, c);
  if (n == 0) return rang + (std::int64_t{1} << 40);
  // The maximum first, the rank only between equal maxima.
  return static_cast<std::int64_t>(C::Unite().Valeur(n, &TContrainteMatiereClasse::MaxHeures)) *
             1000000 +
         rang;
}

void Initialiser() {
  Crochets::Declarer("WinCntMatiere::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, RecalculerViolations, "ViolationsZEM")});
}

// Its installer may start before it: what it installed stays until here.
void Finaliser() { Services = {}; }

}  // namespace zem::WinCntMatiere
