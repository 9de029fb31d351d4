// The tables together under a seeded random sequence of operations, from a
// generated base: records created, fields changed through their setters to
// values other records hold (references to live records), records deleted
// with their cascade, courses moved between periods, split on a period's
// weeks and compacted with their like copies, another generated base merged
// in. After every step every table's check holds without
// correction; at intervals the base is written, read back and written again
// byte-identical. A failing sequence is shrunk (steps removed while it still
// fails) and printed with its seed.
//
// CI runs the fixed seeds below; for a longer run:
//   ZEM_COHERENCE_GRAINE=<seed> ZEM_COHERENCE_PAS=<steps> model_tests
//     --gtest_filter='Coherence.*'
// and to run a printed sequence again, each step told:
//   ZEM_COHERENCE_ETAPES=<seed>:<step>,<step>,... model_tests
//     --gtest_filter='Coherence.Every*'
// (Coherence.EveryTableHoldsWithFormations* for the base with formations).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "framework/Ensemble.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;
using Gen::Petite;

constexpr std::uint32_t kAllerRetour = 40;  // a write, read, write every so many steps

// The live built tables of the current base, in their order.
std::vector<TUniteTable*> Tables() {
  std::vector<TUniteTable*> tables;
  for (TUniteTable* u : UniteTable::Unites())
    if (!u->Brute() && u->Handle()) tables.push_back(u);
  return tables;
}

std::vector<std::uint32_t> NumerosDe(TUniteTable& u) {
  std::vector<std::uint32_t> numeros;
  u.Parcourir(0, [&] {
    numeros.push_back(u.NumeroCourant());
    return false;
  });
  return numeros;
}

class Coherence : public ::testing::Test {
 protected:
  void SetUp() override { reponses_.ReponseParDefaut(6); }

  // Runs the steps on a new generated base; the failure (with the steps'
  // descriptions in `journal`), or nothing.
  std::optional<std::string> Executer(std::uint64_t graine, const std::vector<std::uint64_t>& pas,
                                      std::vector<std::string>& journal) {
    journal.clear();
    bases_.Liberer(0);
    bases_.Liberer(1);
    bases_.Nouvelle(0);
    Gen::TBaseGeneree base;
    std::string erreur;
    if (!Gen::Generer(graine, Gen::Petite(), base, &erreur))
      return "generation refused at " + erreur;
    if (formations_ && !Gen::AjouterFormations(base, &erreur))
      return "formations refused at " + erreur;
    if (auto faute = Verifier()) return "after generation: " + *faute;
    for (std::size_t i = 0; i < pas.size(); ++i) {
      std::string quoi;
      try {
        quoi = Pas(pas[i]);
      } catch (const std::exception& e) {
        journal.push_back(quoi);
        return "step " + std::to_string(i) + " raised: " + e.what();
      }
      journal.push_back(quoi);
      if (auto faute = Verifier())
        return "step " + std::to_string(i) + " (" + quoi + "): " + *faute;
      if ((i + 1) % kAllerRetour == 0)
        if (auto faute = AllerRetour())
          return "write, read, write after step " + std::to_string(i) + ": " + *faute;
    }
    return std::nullopt;
  }

  // What tells one fault from another: the tables whose checks fail, or
  // what failed in the write and read or the exception.
  static std::string Signature(const std::string& faute) {
    std::size_t p = faute.find("checks failing:");
    if (p != std::string::npos) return faute.substr(p, faute.find('\n', p) - p);
    p = faute.find(": ");
    return p == std::string::npos ? faute : faute.substr(p + 2);
  }

  // The sequence shortened while it still fails the same way: chunks
  // removed, halving down to single steps, within a budget of steps run
  // (a long failing run shrinks in minutes, not hours).
  std::vector<std::uint64_t> Reduire(std::uint64_t graine, std::vector<std::uint64_t> pas,
                                     const std::string& faute) {
    std::vector<std::string> journal;
    std::size_t budget = 60000;
    const auto essayer = [&](const std::vector<std::uint64_t>& essai) {
      budget = essai.size() < budget ? budget - essai.size() : 0;
      const std::optional<std::string> autre = Executer(graine, essai, journal);
      return autre && Signature(*autre) == Signature(faute);
    };
    for (std::size_t taille = pas.size() / 2; taille >= 1 && budget > 0; taille /= 2) {
      for (std::size_t debut = 0; debut + taille <= pas.size() && budget > 0;) {
        std::vector<std::uint64_t> essai(pas.begin(),
                                         pas.begin() + static_cast<std::ptrdiff_t>(debut));
        essai.insert(essai.end(), pas.begin() + static_cast<std::ptrdiff_t>(debut + taille),
                     pas.end());
        if (essayer(essai))
          pas = essai;
        else
          debut += taille;
      }
      if (taille == 1) break;
    }
    // Single steps again, as long as one goes: a step removed may free another.
    for (bool encore = true; encore && budget > 0;) {
      encore = false;
      for (std::size_t i = 0; i + 1 < pas.size() && budget > 0;) {
        std::vector<std::uint64_t> essai = pas;
        essai.erase(essai.begin() + static_cast<std::ptrdiff_t>(i));
        if (essayer(essai))
          pas = essai, encore = true;
        else
          ++i;
      }
    }
    return pas;
  }

  // A printed sequence run again, each step told: "seed:step,step,...".
  void Rejouer(const std::string& texte) {
    const std::size_t deuxPoints = texte.find(':');
    ASSERT_NE(deuxPoints, std::string::npos) << "expected seed:step,step,...";
    const std::uint64_t graine = std::strtoull(texte.c_str(), nullptr, 10);
    std::vector<std::uint64_t> pas;
    std::istringstream suite(texte.substr(deuxPoints + 1));
    for (std::string un; std::getline(suite, un, ',');)
      pas.push_back(std::strtoull(un.c_str(), nullptr, 10));
    std::vector<std::string> journal;
    const std::optional<std::string> faute = Executer(graine, pas, journal);
    for (std::size_t i = 0; i < journal.size(); ++i)
      std::cout << "  " << i << ": " << journal[i] << "\n";
    EXPECT_FALSE(faute) << "seed " << graine << ": " << faute.value_or("");
  }

  void Essayer(std::uint64_t graine, std::uint32_t nombre) {
    Gen::TAleatoire a(graine * 7919 + 17);
    std::vector<std::uint64_t> pas(nombre);
    for (auto& p : pas) p = a.Suivant();
    std::vector<std::string> journal;
    const std::optional<std::string> faute = Executer(graine, pas, journal);
    if (!faute) return;
    // Only the steps up to the failing one matter.
    pas.resize(journal.size());
    const std::vector<std::uint64_t> court = Reduire(graine, pas, *faute);
    const std::optional<std::string> derniere = Executer(graine, court, journal);
    std::ostringstream texte;
    texte << "seed " << graine << ": " << *faute << "\nshortest failing sequence (" << court.size()
          << " steps): " << derniere.value_or("(passes when replayed)") << "\n";
    for (std::size_t i = 0; i < journal.size(); ++i)
      texte << "  " << i << " [step " << court[i] << "]: " << journal[i] << "\n";
    ADD_FAILURE() << texte.str();
  }

 private:
  std::optional<std::string> Verifier() {
    NetBase::BaseCourante = 0;
    std::vector<std::string> tables = Gen::TablesIncorrectes();
    if (std::erase(tables, std::string("COURS")) && !SeulementCoursSansRessource())
      tables.push_back("COURS");
    if (tables.empty()) return std::nullopt;
    std::string texte = "checks failing:";
    for (const std::string& t : tables) texte += " " + t;
    // The first messages of the checks, told.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    for (const std::string& t : tables) UniteTable::Trouver(t)->VerifierTable(false, true);
    const std::vector<MessageRecu> messages = reponses_.MessagesAffiches();
    for (std::size_t i = avant; i < messages.size() && i < avant + 3; ++i)
      texte += "\n    " + messages[i].Texte;
    return texte;
  }

  // The course check tells of a course without resources and corrects
  // nothing: a course may have none (a new course, the copy a split leaves
  // without any of its resources), so that message alone is no fault.
  bool SeulementCoursSansRessource() {
    const std::size_t avant = reponses_.MessagesAffiches().size();
    WinCours::Unite().VerifierTable(false, true);
    const std::vector<MessageRecu> messages = reponses_.MessagesAffiches();
    for (std::size_t i = avant; i < messages.size(); ++i)
      if (messages[i].Texte.rfind("Cours sans ressource ", 0) != 0) return false;
    return true;
  }

  std::optional<std::string> AllerRetour() {
    NetBase::BaseCourante = 0;
    const std::string un = dossier_.fichier("Un.ZEM"), deux = dossier_.fichier("Deux.ZEM");
    if (!bases_.Enregistrer(un)) return "not written";
    if (!bases_.Charger(un, 1)) return "not read back";
    const bool ecrit = bases_.Enregistrer(deux);
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
    if (!ecrit) return "not written again";
    if (!(LireOctets(un) == LireOctets(deux))) return "written differently";
    return std::nullopt;
  }

  // One step drawn from its number; what it did.
  std::string Pas(std::uint64_t numero) {
    NetBase::BaseCourante = 0;
    Gen::TAleatoire a(numero);
    const std::uint32_t genre = a.Moins(100);
    if (genre < 45) return Changer(a);
    if (genre < 65) return Supprimer(a);
    if (genre < 88) return Creer(a);
    if (genre < 92) return Deplacer(a);
    if (genre < 95) return Scinder(a);
    if (genre < 98) return Compacter(a);
    return Fusionner(a);
  }

  // A field of a record set, through its setter, to the value another record
  // of the table holds, or, for a reference, to a live record of its table.
  std::string Changer(Gen::TAleatoire& a) {
    const std::vector<TUniteTable*> tables = Tables();
    TUniteTable& u = *a.Parmi(tables);
    const auto& modificateurs = u.Description().Modificateurs;
    const std::vector<std::uint32_t> numeros = NumerosDe(u);
    if (modificateurs.empty() || numeros.empty()) return "nothing to change in " + u.Nom();
    const TModificateur& m =
        modificateurs[a.Moins(static_cast<std::uint32_t>(modificateurs.size()))];
    const std::uint32_t numero = a.Parmi(numeros), autre = a.Parmi(numeros);
    // A course's placed weeks follow from its state, week kind, weeks and
    // parent: only the placement writes them, never a value of another course.
    if (&u == &WinCours::Unite() && m.Numero == WinCours::ChampDomaineCours)
      return "placed weeks of COURS " + std::to_string(numero) + " left to the placement";
    // The weeks of a placed course change only through the placement, which
    // takes it off its place and puts it back on the new weeks: its setter
    // alone would leave placed weeks outside them.
    if (SemainesDeCours(u, m) && WinCours::Unite().AllerA(numero) &&
        WinCours::EstPlace(WinCours::Unite().Tampon()->Etat))
      return "weeks of placed COURS " + std::to_string(numero) + " left to the placement";
    // A forecast course's level follows from its service's class or its
    // alignment, and its four parallel tables of pieces are written together
    // from its service's minutes: only those routines set them, never one
    // field to another course's value.
    if (&u == &WinCoursPrevisionnel::Unite())
      return "level and pieces of COURSPREVISIONNEL " + std::to_string(numero) +
             " left to its service";
    if (!u.AllerA(autre)) return "no record";
    const auto* article = static_cast<const std::uint8_t*>(u.Handle());
    std::vector<std::uint8_t> valeur(article + m.Memoire, article + m.Memoire + m.Taille);
    std::string cible;
    for (const TReferenceTable& r : u.Description().References)
      if (r.Memoire == m.Memoire && r.Cibles.size() == 1)
        if (TUniteTable* t = UniteTable::Trouver(r.Cibles[0].Nom())) {
          const std::vector<std::uint32_t> vivants = NumerosDe(*t);
          // No reference (0) now and then; a course's calendar only in a
          // base without calendars, where it is the one value allowed.
          const bool aucune = a.UnSur(8) && !(CalendrierDeCours(u, m) && !vivants.empty());
          const std::uint32_t v = vivants.empty() || aucune ? 0 : a.Parmi(vivants);
          if (m.Taille == sizeof v) std::memcpy(valeur.data(), &v, sizeof v);
          cible = " -> " + t->Nom() + " " + std::to_string(v);
        }
    if (!u.AllerA(numero)) return "no record";
    const bool fait = u.ModifierValeur(m.Numero, valeur.data(), m.Type);
    if (fait && (CalendrierDeCours(u, m) || SemainesDeCours(u, m))) ArrondirAuxPeriodes(numero);
    return "change " + u.Nom() + " " + std::to_string(numero) + " field " +
           std::to_string(m.Numero) + " as " + std::to_string(autre) + cible +
           (fait ? "" : " (refused)");
  }

  static bool CalendrierDeCours(const TUniteTable& u, const TModificateur& m) {
    return &u == &WinCours::Unite() && m.Numero == WinCours::ChampCalendrier;
  }
  static bool SemainesDeCours(const TUniteTable& u, const TModificateur& m) {
    return &u == &WinCours::Unite() && m.Numero == WinCours::ChampDomainePotentiel;
  }
  // A course given another calendar or other weeks, its weeks and its
  // links' grown to whole periods of its calendar, as the course screen does
  // after those setters, which leave the links to it (a link outside the
  // course's weeks removed).
  static void ArrondirAuxPeriodes(std::uint32_t c) {
    namespace L = WinRelationCoursRessource;
    if (!WinCours::Unite().AllerA(c)) return;
    const std::uint32_t calendrier = WinCours::Unite().Tampon()->Calendrier;
    const TypeDomaineHebdomadaire semaines =
        WinPeriode::PeriodesEntieres(WinCours::Unite().Tampon()->DomainePotentiel, calendrier);
    WinCours::ModifierDomainePotentielCoursCourant(semaines);
    for (const std::uint32_t l : NumerosDe(L::Unite())) {
      if (!L::Unite().AllerA(l) || L::Unite().Tampon()->Cours != c) continue;
      const TypeDomaineHebdomadaire avant = L::Unite().Tampon()->DomaineRelation;
      const TypeDomaineHebdomadaire apres =
          WinPeriode::PeriodesEntieres(avant, calendrier) * semaines;
      if (apres == avant) continue;
      if (apres.Vide())
        L::Unite().SupprimerCourant(false);
      else
        L::ModifierDomaineRelationCourante(apres);
    }
  }

  std::string Supprimer(Gen::TAleatoire& a) {
    const std::vector<TUniteTable*> tables = Tables();
    TUniteTable& u = *a.Parmi(tables);
    const std::vector<std::uint32_t> numeros = NumerosDe(u);
    if (numeros.empty()) return "nothing to delete in " + u.Nom();
    const std::uint32_t numero = a.Parmi(numeros);
    const bool fait = u.Supprimer(numero, false);
    return "delete " + u.Nom() + " " + std::to_string(numero) + (fait ? "" : " (refused)");
  }

  std::string Creer(Gen::TAleatoire& a) {
    const std::string n = std::to_string(a.Moins(100000));
    switch (a.Moins(5)) {
      case 0:
        return "create teacher " + n +
               (WinProfesseur::CreerProfesseur("Nouveau " + n, "Jean") ? "" : " (refused)");
      case 1:
        return "create class " + n + (WinClasse::CreerClasse("N" + n) ? "" : " (refused)");
      case 2:
        return "create room " + n + (WinSalle::CreerSalle("S" + n) ? "" : " (refused)");
      case 3: {
        // A course of the default subject with a teacher and a room.
        const auto professeurs = NumerosDe(WinProfesseur::Unite());
        const auto salles = NumerosDe(WinSalle::Unite());
        if (!WinCours::CreerCours(WinCours::Enseignement, WinMatiere::NumeroMatiereParDefaut(),
                                  0) ||
            !Gen::CompleterNouveauCours(static_cast<std::int32_t>(1 + a.Moins(3))))
          return "create course (refused)";
        const std::uint32_t cours = WinCours::Unite().NumeroCourant();
        const TypeDomaineHebdomadaire annee = WinCours::Unite().Tampon()->DomainePotentiel;
        if (!professeurs.empty())
          WinRelationCoursRessource::CreerRelation(cours, a.Parmi(professeurs),
                                                   WinRelationCoursRessource::Professeur, annee);
        if (!salles.empty())
          WinRelationCoursRessource::CreerRelation(cours, a.Parmi(salles),
                                                   WinRelationCoursRessource::Salle, annee);
        return "create course " + std::to_string(cours);
      }
      default: {
        const auto professeurs = NumerosDe(WinProfesseur::Unite());
        if (professeurs.empty()) return "no teacher for an availability";
        const std::uint32_t p = a.Parmi(professeurs), debut = a.Moins(30),
                            fin = debut + 1 + a.Moins(6);
        const bool fait = WinDisponibilite::AjouterDisponibilite(
            WinDisponibilite::GA_Professeur, p, static_cast<std::uint8_t>(a.Moins(3)), debut, fin,
            TypeDomaineHebdomadaire::Intervalle(1, 20));
        return "availability of teacher " + std::to_string(p) + " " + std::to_string(debut) + "-" +
               std::to_string(fin) + (fait ? "" : " (refused)");
      }
    }
  }

  // A course's weeks made those of a period (whole periods of its
  // calendar) as the periods' edit of a course does, its placed weeks cut
  // to them.
  std::string Deplacer(Gen::TAleatoire& a) {
    namespace L = WinRelationCoursRessource;
    const auto cours = NumerosDe(WinCours::Unite());
    const auto periodes = NumerosDe(WinPeriode::Unite());
    if (cours.empty() || periodes.empty()) return "no course or period";
    const std::uint32_t c = a.Parmi(cours), p = a.Parmi(periodes);
    if (!WinPeriode::Unite().AllerA(p)) return "no period";
    TypeDomaineHebdomadaire semaines = WinPeriode::Unite().Tampon()->DomainePeriode;
    if (!WinCours::Unite().AllerA(c)) return "no course";
    semaines = WinPeriode::PeriodesEntieres(semaines, WinCours::Unite().Tampon()->Calendrier);
    // A course is not moved where none of its resources would follow it.
    bool suivie = false;
    for (const std::uint32_t l : NumerosDe(L::Unite()))
      if (L::Unite().AllerA(l) && L::Unite().Tampon()->Cours == c &&
          !(L::Unite().Tampon()->DomaineRelation * semaines).Vide())
        suivie = true;
    if (!suivie)
      return "course " + std::to_string(c) + " not moved to period " + std::to_string(p) +
             ": none of its resources there";
    if (!WinCours::Unite().AllerA(c)) return "no course";
    // The links gain the weeks the course gains and lose those it loses, as
    // the periods' edit of the course lists changes them: a link cut alone
    // would leave a course moved to a longer period with links on its old
    // weeks only, which a co-taught course may not have.
    const bool fait = WinCours::Unite().Tampon()->StatutCours == WinCours::Enseignement;
    WinCours::ChangerDomainePotentielCoursCourant(semaines, WinDomaine::AnneeComplete);
    // A placed course keeps the weeks of its week kind in its new weeks, or
    // leaves the grid.
    if (fait && WinCours::AllerAuCours(c) && WinCours::EstPlace(WinCours::Unite().Tampon()->Etat))
      WinCours::RestreindreCoursPlacesAuxSemaines(WinCours::DomaineAttenduCoursCourant());
    return "course " + std::to_string(c) + " moved to period " + std::to_string(p) +
           (fait ? "" : " (refused)");
  }

  // A course split on the weeks of a period of its calendar (as the screens
  // split the courses shown for a period): it keeps them, a copy takes its
  // other weeks.
  std::string Scinder(Gen::TAleatoire& a) {
    const auto cours = NumerosDe(WinCours::Unite());
    if (cours.empty()) return "no course to split";
    const std::uint32_t c = a.Parmi(cours);
    std::vector<std::uint32_t> periodes;
    for (const std::uint32_t p : NumerosDe(WinPeriode::Unite()))
      if (WinCours::AllerAuCours(c) && WinCours::PeriodeDansCalendrierCoursCourant(p))
        periodes.push_back(p);
    if (periodes.empty()) return "no period of course " + std::to_string(c) + " to split on";
    const std::uint32_t p = a.Parmi(periodes);
    const std::uint32_t avant = WinCours::NombreDeCours();
    WinAffDomaine::ScinderCoursSurPeriode({c}, p);
    return "course " + std::to_string(c) + " split on period " + std::to_string(p) +
           (WinCours::NombreDeCours() > avant ? "" : " (not split)");
  }

  // A course merged with its like copies.
  std::string Compacter(Gen::TAleatoire& a) {
    const auto cours = NumerosDe(WinCours::Unite());
    if (cours.empty()) return "no course to compact";
    const std::uint32_t c = a.Parmi(cours);
    if (!WinCours::AllerAuCours(c)) return "no course";
    const bool fait = WinCompactageCours::CompacterCoursCourant();
    return "course " + std::to_string(c) + " compacted" + (fait ? "" : " (nothing alike)");
  }

  // Another small generated base merged in.
  std::string Fusionner(Gen::TAleatoire& a) {
    const std::uint64_t graine = a.Suivant() % 1000;
    bases_.Liberer(1);
    bases_.Nouvelle(1);
    Gen::TBaseGeneree base;
    const bool genere = Gen::Generer(graine, Gen::Petite(), base);
    NetBase::BaseCourante = 0;
    TDonneesFusion donnees;
    const bool fait = genere && NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees);
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
    return "merge of the base of seed " + std::to_string(graine) + (fait ? "" : " (failed)");
  }

 protected:
  // The seeds of CI, or those the environment asks for (see above).
  void Lancer(std::vector<std::uint64_t> graines = {1, 2, 3}) {
    if (const char* etapes = std::getenv("ZEM_COHERENCE_ETAPES")) {
      Rejouer(etapes);
      return;
    }
    const char* graine = std::getenv("ZEM_COHERENCE_GRAINE");
    const char* pas = std::getenv("ZEM_COHERENCE_PAS");
    if (graine) {
      Essayer(std::strtoull(graine, nullptr, 10),
              pas ? static_cast<std::uint32_t>(std::strtoul(pas, nullptr, 10)) : 2000);
      return;
    }
    for (const std::uint64_t g : graines)
      Essayer(g, pas ? static_cast<std::uint32_t>(std::strtoul(pas, nullptr, 10)) : 120);
  }

  // The generated base given formations before the steps.
  bool formations_ = false;
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(Coherence, EveryTableHoldsUnderARandomSequenceOfOperations) { Lancer(); }

// The same on a base whose classes follow formations, with their forecast
// services, structures and planned classes: the steps reach those tables
// and the records they refer to.
TEST_F(Coherence, EveryTableHoldsWithFormationsServicesAndStructures) {
  formations_ = true;
  Lancer({1, 2, 3, 4, 5, 8, 9});
}

// The faults the sequences met that are mended, each as its seed and the
// shortest sequence of steps that showed it.
TEST_F(Coherence, TheFaultsFoundStayMended) {
  // The step of that rank in a seed's sequence.
  const auto pas = [](std::uint64_t graine, int rang) {
    Gen::TAleatoire a(graine * 7919 + 17);
    for (int i = 0; i < rang; ++i) a.Suivant();
    return a.Suivant();
  };
  struct TCas {
    std::uint64_t Graine;
    std::vector<std::uint64_t> Pas;
    const char* Faute;
  };
  const TCas cas[] = {
      {2, {942451744637499688ull}, "an absence's first place set after its last"},
      {1,
       {2284946987790454918ull, 12661360626654045794ull, 15911345256196905239ull,
        15007457161491397691ull, 17138839260200334215ull, 16937688797364578152ull,
        6881237749043796835ull, 18399905250285191188ull, 9627320542084615755ull},
       "an availability's first place set after its last"},
      {3, {527566275449003278ull}, "a link of two parts deleted"},
      {1, {pas(1, 3)}, "a base merged, a group merged into one of the same name"},
      {1,
       {14162706953611269463ull, 10734852993509701676ull},
       "a component's link deleted from a course of its group"},
      {10,
       {18151066638765384388ull, 16610696990311255219ull, 8405340660085899090ull},
       "a link's course changed to one that holds its resource"},
      {1, {2090738519441261886ull}, "a period deleted: its courses' links"},
      {1, {8081825589321424522ull}, "a calendar deleted: its courses' links"},
      {3,
       {15676395430100013355ull, 3875742367656965910ull},
       "a calendar deleted, then a link moved to a half-year"},
      {4, {9472426138266234805ull}, "a period's weeks changed through its setter"},
      {8,
       {12637018471294164224ull},
       "the link making a period part of its calendar moved to another period"},
      {9,
       {1625717469719304325ull},
       "a fortnight alternation's full-year link moved to another period"},
      {1, {17465554698025161791ull}, "a quarter's own link moved to another period"},
      {2, {15387457217495623565ull}, "an alternation's weeks changed"},
      {5,
       {57683925410912696ull, 17860730111468620751ull, 10839639788740545780ull},
       "an alternation's fortnight choice changed"},
      {10, {15217635724622274428ull}, "a fortnight alternation's weight changed"},
      {16, {13621496624303137094ull}, "the undesignated teacher deleted"},
      {12,
       {5561696768135355766ull, 11553877656875772664ull},
       "a class's link moved by its course field off the course of its group"},
      {13,
       {10549189575869910265ull},
       "a link moved by its course field to a course of another calendar"},
      {1,
       {8081825589321424522ull, 3414504783550879580ull, 16531984428242421213ull},
       "a course split on a period of a calendar left with no other"},
      {8,
       {12637018471294164224ull, 10864761626657337447ull},
       "a course split on a period overlapping another of its calendar"},
      {11,
       {1531267811815841641ull, 1409821237208780063ull},
       "a course split on a period overlapping another of its calendar"},
      {2,
       {4104838253721761974ull, 17912840758007477863ull, 401876360817868690ull,
        14304493260034259995ull},
       "a calendar left with one period by a link moved: its courses' links without weeks"},
      {7,
       {2380489435326472195ull, 12234158732823276937ull, 3774904666121737855ull},
       "a calendar left with one period by a period deleted: its courses' links without weeks"},
      {9,
       {1625717469719304325ull, 13662463941209868275ull},
       "a base merged after a fortnight alternation's full-year link moved"},
      {22,
       {10159563330030146596ull, 7337347272681137895ull, 5269094304952387558ull,
        7429314186779500353ull, 3006250240503027667ull, 8677388533829329687ull,
        6826851292787720045ull, 16982726288340345603ull, 7231729770237084923ull,
        9277090577857698766ull, 9501581448742926260ull, 10028084997072551421ull,
        16531643118931025771ull, 7708421903644365998ull, 5418715926072179790ull,
        5425539527573397396ull, 9591744622642198907ull, 16413187016787355560ull,
        6277184351228001461ull},
       "an absence's replacement set to the undesignated teacher"},
      {42,
       {14229692651030855157ull, 17480236240355432753ull, 143890214348631555ull,
        13936541497490057360ull, 4854380414794074885ull},
       "a fortnight alternation restored in calendars without the full-year period"},
      {34, {557526747646118113ull}, "a student's parents record given no parent"},
      {39,
       {12539609110219220391ull, 4064370049578822075ull, 1805246163502713994ull},
       "a civility deleted under a parent"},
      {53,
       {18080426496794983934ull, 12087053350134127365ull, 2117225035305092018ull,
        11332380310221237971ull, 6138244012977575172ull, 9278449809052321503ull,
        12219461671851249161ull, 6031231565978447710ull, 1807936313359410835ull,
        11771097513052171755ull, 9879008028338557364ull, 13234464614932226917ull,
        895638042259099945ull, 14545113297449174490ull},
       "the undesignated teacher's count of occurrences changed"},
      {59, {5764774874684310664ull}, "a class of a group's course given another resource"},
      {69, {5306104159930891150ull}, "a class left without calendar, its courses with it"},
      {17,
       {10095865370870145244ull, 17564934445063914765ull},
       "a link given through its setter weeks its course, a split's copy, does not have"},
      {14,
       {13190761195263422367ull, 12459748005459594982ull, 16368112265686825871ull,
        5315731254626118516ull, 16413287100581347121ull, 9861230708045936870ull,
        1588515387848224811ull, 1271902432334330207ull, 9303270004969977489ull,
        1423324368995576685ull, 3917696588092311757ull, 15807322091867111637ull,
        9524634306541624707ull, 2569302404654110737ull, 10339270355146421869ull},
       "a group's link moved by its course field to a course holding a part of its class"},
      {9,
       {4710818057540414684ull, 2418638184621431295ull},
       "a base merged after a period's link moved: a period brought into a calendar"},
      {14,
       {3440214706881390878ull,  16368112265686825871ull, 6529701555293047899ull,
        5315731254626118516ull,  16293448725566636404ull, 6618341924610375265ull,
        18128712131607618476ull, 2219606206188803789ull,  9303270004969977489ull,
        5344397687733201948ull,  2569302404654110737ull,  12621441611460935863ull,
        245272356911460815ull,   9221662703302504117ull,  8102329215124132190ull,
        12301638271931880088ull, 9564803489367066108ull,  223088138500151880ull,
        10605287347758086047ull, 12991318374261418357ull, 14788742889749276699ull},
       "a base merged, its unavailability cutting a room's records set to overlap"},
      {1,
       {2050316736320238374ull, 12942852351257907306ull, 11908168229433829326ull,
        6591ull, 18147ull},
       "a co-taught course moved to a longer period, its teachers left on its old weeks"},
  };
  std::vector<std::string> journal;
  for (const TCas& c : cas) {
    const std::optional<std::string> faute = Executer(c.Graine, c.Pas, journal);
    EXPECT_FALSE(faute) << c.Faute << ", seed " << c.Graine << ": " << faute.value_or("");
  }
}

// The same on the base with formations.
TEST_F(Coherence, TheFaultsFoundWithFormationsStayMended) {
  formations_ = true;
  struct TCas {
    std::uint64_t Graine;
    std::vector<std::uint64_t> Pas;
    const char* Faute;
  };
  const TCas cas[] = {
      {3, {5272351591037744503ull}, "a planned class's father deleted alone"},
      {3, {16010901422300698321ull}, "a father's only link to a relation deleted alone"},
      {3,
       {2035769178910817362ull, 10277127662973945250ull},
       "a subject deleted, then a relation's subject changed through the table's setter"},
      {9,
       {12122477453702136684ull},
       "a forecast course's level set apart from its service's class"},
      {8,
       {17173995617572963386ull, 7019718666290461675ull, 4146611604028395169ull},
       "a forecast course's lengths set apart from its numbers of pieces"},
      {5, {7444955273268647514ull}, "a discipline link of a counted structure deleted alone"},
  };
  std::vector<std::string> journal;
  for (const TCas& c : cas) {
    const std::optional<std::string> faute = Executer(c.Graine, c.Pas, journal);
    EXPECT_FALSE(faute) << c.Faute << ", seed " << c.Graine << ": " << faute.value_or("");
  }
}

}  // namespace
}  // namespace zem::tests
