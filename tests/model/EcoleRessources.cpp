/*
 * Fills the current base with real records, then answers the resource and headcount services from
 * maps held in the object. The constructor creates each record, reads its number and registers it
 * by name, so later steps can look up earlier ones: parts need their class, and links need their
 * resources. Installer then points the static services at lambdas that read those maps at call
 * time, mostly from the current record of a table. The base must therefore be ready before
 * construction, and the object must outlive the use of the services.
 */
#include "EcoleRessources.h"

#include <gtest/gtest.h>

#include <tuple>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/UniteTable.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {

namespace {

using G = TGenreRessource;

// The current record of a genre's table, or of the courses.
std::uint32_t Courant(G genre) {
  TUniteTable* u = WinRessource::UniteRessource(genre);
  return u ? u->NumeroCourant() : 0;
}

// Dereferenced without a test, so the COURS table must already exist in the current base.
TUniteTable& Cours() { return *UniteTable::Trouver("COURS"); }

}  // namespace

EcoleRessources::EcoleRessources() {
  for (const char* nom : {"Dupont", "Martin"}) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    // Creation leaves the new record current, so its number is read before anything else can move
    // the position.
    Ajouter(nom, G::Professeur, WinProfesseur::Unite().NumeroCourant());
  }
  // Not created here: the record is already in the base and only gets a name for lookups.
  Ajouter("Non designe", G::Professeur, WinProfesseur::NumeroProfesseurNonDesigne());
  Ajouter("S101", G::Salle, NouvelleSalle("S101"));
  Ajouter("Sciences", G::Salle, NouvelleSalle("Sciences", 3));
  Ajouter("Labo1", G::Salle, NouvelleSalle("Labo1"));
  Ajouter("Labo2", G::Salle, NouvelleSalle("Labo2"));
  Ajouter("Batiment", G::Salle, NouvelleSalle("Batiment", 6));
  Ajouter("B12", G::Salle, NouvelleSalle("B12"));
  AjouterAuGroupe((*this)["Sciences"], (*this)["Labo1"]);
  AjouterAuGroupe((*this)["Sciences"], (*this)["Labo2"]);
  AjouterAuGroupe((*this)["Batiment"], (*this)["Sciences"]);
  AjouterAuGroupe((*this)["Batiment"], (*this)["B12"]);
  for (const char* nom : {"6A", "6B"}) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom)) << nom;
    Ajouter(nom, G::Classe, WinClasse::Unite().NumeroCourant());
  }
  // The parts of another partition of their class are linked both ways as
  // they are made: 6A-LV1 with 6A-G1 and 6A-G2.
  const auto partition = [](const char* nom, std::uint32_t classe) {
    // Both classes have a partition "Demi", so partitions are passed on by number; registered by
    // name, the second would overwrite the first.
    EXPECT_TRUE(WinPartition::CreerPartition(nom, classe, false)) << nom;
    return WinPartition::Unite().NumeroCourant();
  };
  const std::uint32_t demi = partition("Demi", (*this)["6A"]);
  const std::uint32_t langues = partition("Langues", (*this)["6A"]);
  const std::uint32_t demiB = partition("Demi", (*this)["6B"]);
  for (const auto& [nom, classe, p] :
       {std::tuple{"6A-G1", "6A", demi}, std::tuple{"6A-G2", "6A", demi},
        std::tuple{"6A-LV1", "6A", langues}, std::tuple{"6B-G1", "6B", demiB}}) {
    EXPECT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(nom, (*this)[classe], p, false)) << nom;
    Ajouter(nom, G::PartieDeClasse, WinPartieDeClasse::Unite().NumeroCourant());
  }
  for (const char* nom : {"Latin", "Sport"}) {
    EXPECT_TRUE(WinGroupe::CreerGroupe(nom)) << nom;
    Ajouter(nom, G::Groupe, WinGroupe::Unite().NumeroCourant());
  }
  namespace GC = WinRelationGroupeComposante;
  EXPECT_TRUE(GC::CreerRelationGroupeComposante((*this)["Latin"], (*this)["6A"], GC::GenreClasse));
  EXPECT_TRUE(
      GC::CreerRelationGroupeComposante((*this)["Latin"], (*this)["6B-G1"], GC::GenrePartie));
  EXPECT_TRUE(
      GC::CreerRelationGroupeComposante((*this)["Sport"], (*this)["6A-G1"], GC::GenrePartie));
  EXPECT_TRUE(
      GC::CreerRelationGroupeComposante((*this)["Sport"], (*this)["6A-G2"], GC::GenrePartie));
  std::uint32_t ident = 100;
  for (const char* nom : {"C1", "C2", "C3", "C4"}) {
    // The Ident is incremented first, so C1 to C4 get 101 to 104, while the links below are keyed
    // by the returned record number.
    const std::uint32_t c = InsererArticleDe("COURS", ++ident);
    EXPECT_NE(c, 0u) << nom;
    // Courses carry the genre Aucun, which is also what Genre gives for an unknown name.
    noms_[nom] = {G::Aucun, c};
  }
  // A misspelt name gives 0 here without failing a test.
  const auto n = [this](const char* nom) { return (*this)[nom]; };
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Plein();
  liensDesCours_[n("C1")] = {{G::Professeur, n("Dupont"), annee},
                             {G::Classe, n("6A"), annee},
                             {G::Salle, n("S101"), annee}};
  liensDesCours_[n("C2")] = {{G::Professeur, n("Martin"), annee},
                             {G::Groupe, n("Latin"), annee},
                             {G::Salle, n("Labo1"), annee}};
  liensDesCours_[n("C3")] = {{G::Professeur, n("Dupont"), annee},
                             {G::PartieDeClasse, n("6A-G1"), annee},
                             {G::Salle, n("Sciences"), annee}};
  // The only course whose links differ by week: week 10 gives 6A and 6B-G1, week 30 gives 6B
  // alone.
  liensDesCours_[n("C4")] = {{G::Classe, n("6A"), Semaines(1, 20)},
                             {G::PartieDeClasse, n("6B-G1"), Semaines(1, 20)},
                             {G::Classe, n("6B"), Semaines(21, 52)}};
  // Keyed by genre and number together, since each genre numbers its records in its own table.
  eleves_ = {{{G::Classe, n("6A")}, 28},
             {{G::Classe, n("6B")}, 25},
             {{G::PartieDeClasse, n("6A-G1")}, 14},
             {{G::PartieDeClasse, n("6A-G2")}, 14},
             {{G::PartieDeClasse, n("6A-LV1")}, 10},
             {{G::PartieDeClasse, n("6B-G1")}, 12}};
  Niveaux = {{n("Latin"), 4}, {n("Sport"), 4}};
  Installer();
}

// A zero number fails the test but is still registered, and a name used twice keeps the last
// resource.
void EcoleRessources::Ajouter(const std::string& nom, TGenreRessource genre, std::uint32_t numero) {
  EXPECT_NE(numero, 0u) << nom;
  noms_[nom] = {genre, numero};
}

std::uint32_t EcoleRessources::operator[](const std::string& nom) const {
  const auto it = noms_.find(nom);
  return it == noms_.end() ? 0 : it->second.second;
}

TGenreRessource EcoleRessources::Genre(const std::string& nom) const {
  const auto it = noms_.find(nom);
  return it == noms_.end() ? G::Aucun : it->second.first;
}

std::string EcoleRessources::Nom(TGenreRessource genre, std::uint32_t numero) const {
  for (const auto& [nom, r] : noms_)
    if (r.first == genre && r.second == numero) return nom;
  return std::string();
}

// Leaves the table on that record; no guard restores the former position.
bool EcoleRessources::AllerA(const std::string& nom) const {
  TUniteTable* u = WinRessource::UniteRessource(Genre(nom));
  return u && u->AllerA((*this)[nom]);
}

void EcoleRessources::Installer() {
  WinRessource::TServices& s = WinRessource::Services;
  const auto visiter = [](G genre, std::uint32_t numero, const std::function<bool()>& action) {
    TUniteTable* u = WinRessource::UniteRessource(genre);
    if (!u) return false;
    // Declared before the move, so the guard covers both the move and the action. The result is
    // true only when the record was reached and the action asked to stop.
    TGardePosition garde(*u);
    return u->AllerA(numero) && action();
  };
  // A group with no entry reads as level 0, and the lookup adds that entry to the public map.
  s.NiveauGroupeCourant = [this] { return Niveaux[Courant(G::Groupe)]; };
  s.ModifierNiveauGroupeCourant = [this](std::uint32_t niveau) {
    Niveaux[Courant(G::Groupe)] = niveau;
    return true;
  };
  s.ParcourirRessourcesCoursCourant = [this, visiter](const TypeDomaineHebdomadaire& semaines,
                                                      bool horsSemaines,
                                                      const TActionVisite& action) {
    for (const TLien& l : liensDesCours_[Cours().NumeroCourant()]) {
      // The product is the weeks in common: for week 25, C4 gives only 6B, unless horsSemaines
      // lets every link through.
      if (!horsSemaines && (l.Semaines * semaines).Vide()) continue;
      const bool stop = visiter(l.Genre, l.Numero, [&] {
        TInfosRessourceParcourue infos = WinRessource::InfosVisite(nullptr, l.Genre, l.Numero);
        // The action receives all the weeks of the link, not just those in common with the
        // request: 21 to 52 for 6B in C4.
        infos.Semaines = l.Semaines;
        return action(infos);
      });
      if (stop) return true;
    }
    return false;
  };
  s.ParcourirCoursDeRessourceCourante = [this](G genre, const std::function<bool()>& action) {
    // Read before the courses are visited, because the action may move the resource table. Only
    // direct links count: 6A finds C1 and C4, but not C3, which is linked to its part 6A-G1.
    const std::uint32_t numero = Courant(genre);
    TGardePosition garde(Cours());
    for (const auto& [cours, liens] : liensDesCours_)
      for (const TLien& l : liens)
        if (l.Genre == genre && l.Numero == numero) {
          if (Cours().AllerA(cours) && action()) return true;
          // One matching link is enough, so a course is visited once even if several of its links
          // name the resource.
          break;
        }
    return false;
  };
  s.CoursCourantHorsCalendrier = [this](std::uint32_t calendrier) {
    // A course with no entry counts as being in calendar 0.
    return Calendriers[Cours().NumeroCourant()] != calendrier;
  };
  s.ModifierCalendrierCoursCourant = [this](std::uint32_t calendrier) {
    Calendriers[Cours().NumeroCourant()] = calendrier;
    return true;
  };
  // The answer ignores which student is current, and any genre other than Classe gets the two
  // parts.
  s.RessourcesDeLEleveCourant = [this](G genre) {
    if (genre == G::Classe) return std::vector<std::uint32_t>{(*this)["6A"]};
    return std::vector<std::uint32_t>{(*this)["6A-G1"], (*this)["6A-LV1"]};
  };
  WinEffectif::TServices& e = WinEffectif::Services;
  // Resources without an entry, such as the group Latin, count 0 students.
  e.NombreDElevesRessourceCourante = [this](G genre) { return eleves_[{genre, Courant(genre)}]; };
  // The same two periods serve whichever course is current, and each is passed whole: weeks 15 to
  // 25 give 1 to 20, then 21 to 52.
  e.ParcourirPeriodesCoursCourant =
      [](const TypeDomaineHebdomadaire& semaines,
         const std::function<bool(const TypeDomaineHebdomadaire&)>& action) {
        for (const TypeDomaineHebdomadaire& periode : {Semaines(1, 20), Semaines(21, 52)})
          if (!(periode * semaines).Vide() && action(periode)) return true;
        return false;
      };
  e.ParcourirRessourcesDeGenreCoursCourant = [this, visiter](
                                                 G genre, const TypeDomaineHebdomadaire& semaines,
                                                 const std::function<bool()>& action) {
    // A link whose record can't be reached is passed over like one whose action returns false, and
    // the search goes on.
    for (const TLien& l : liensDesCours_[Cours().NumeroCourant()])
      if (l.Genre == genre && !(l.Semaines * semaines).Vide() && visiter(genre, l.Numero, action))
        return true;
    return false;
  };
}

}  // namespace zem::tests
