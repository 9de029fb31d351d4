// The meetings' lists and commands without a screen: the selection summary,
// the rows each display admits, their sort, the extraction, the priority
// dialog's wishes, and the commands' questions and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/CoursDeTest.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace liste_rencontres {

namespace RSR = WinSessionRencontre;
namespace RRE = WinRencontre;
namespace RCS = WinRelationClasseSessionRencontre;
namespace Aff = WinAffRencontre;
namespace Rb = WinRbRct;
using Traduction::Traduire;

constexpr std::int32_t Soir = 17 * 60;

// Two students of 6A (Eve with both parents met together, Paul with his
// parents met apart) and Léa of 5B; a session with 6A and 5B, whose meetings
// are made from the timetable: Dupont and Martin meet their students.
class ListeRencontres : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    WinCalculRencontres::CreerCalculateur();
    mereEve_ = Parent("Mère Eve");
    pereEve_ = Parent("Père Eve");
    merePaul_ = Parent("Mère Paul");
    perePaul_ = Parent("Père Paul");
    eve_ = Eleve("Eve", e_.c6A, e_.anglais, mereEve_, pereEve_, false);
    paul_ = Eleve("Paul", e_.c6A, e_.allemand, merePaul_, perePaul_, true);
    lea_ = Eleve("Léa", e_.c5B, 0, mereEve_, 0, false);
    ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée", Soir, 120, EncodeDate(2025, 11, 20), 10,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    session_ = RSR::Unite().NumeroCourant();
    RSR::SessionRencontreCourante() = session_;
    for (const std::uint32_t c : {e_.c6A, e_.c5B}) {
      ASSERT_TRUE(RCS::CreerRelationClasseSessionRencontre(c, session_));
      WinGenerationRencontre::MettreAJourRencontresDeLaClasseDansLaSession(c, session_);
    }
    RRE::ExtraireRencontres();
    composition_.GenreListe = Aff::GenreRencontres;
    WinAffichage::DefinirCompositionCourante(&composition_);
    Aff::ClasseRencontreCourante() = 0;
    Aff::AffichageDesideratasActif = Aff::AffichageListeRencontreActif = false;
    Rb::ReinitialiserResume(Rb::ResumeSelectionRencontres(), session_);
    WinParametreUtilisateur::Parametres().Confirmer = true;
  }
  void TearDown() override {
    WinAffichage::DefinirCompositionCourante(nullptr);
    Aff::DetruireListeRencontres();
    Aff::Services = {};
    WinAffichage::ViderSelectionsListes();
    EcoleAvecCours::TearDown();
  }

  static std::uint32_t Parent(const char* nom) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, "X", "", 4));
    return WinResponsable::Unite().NumeroCourant();
  }
  static std::uint32_t Eleve(const char* nom, std::uint32_t classe, std::uint32_t partie,
                             std::uint32_t p1, std::uint32_t p2, bool separes) {
    const std::uint32_t e = EleveDeTest(nom, "E");
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, e, 2));
    if (partie != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(partie, e, 3));
    }
    EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(e));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(p1));
    if (p2 != 0) {
      EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(p2));
    }
    if (separes) {
      EXPECT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
    }
    return e;
  }
  std::uint32_t De(std::uint32_t eleve, std::uint32_t prof) const {
    return RRE::AllerALaRencontre(session_, eleve, prof) ? RRE::Unite().NumeroCourant() : 0;
  }
  std::vector<std::uint32_t> Toutes() const {
    std::vector<std::uint32_t> v;
    RRE::ParcourirRencontresDeLaSession(session_, [&] {
      v.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  }
  static const TRencontre& R(std::uint32_t n) { return RRE::Unite().Vue()[n]; }
  static void Etat(std::uint32_t n, std::uint8_t etat, std::int32_t place = RRE::PasDePlace) {
    ASSERT_TRUE(RRE::AllerALaRencontre(n));
    if (place != RRE::PasDePlace) {
      ASSERT_TRUE(RRE::ModifierPlaceRencontreCourante(place));
    }
    ASSERT_TRUE(RRE::Unite().Tampon()->Etat == etat || RRE::ModifierEtatRencontreCourante(etat));
  }
  static void Selectionner(const std::vector<std::uint32_t>& v) {
    Aff::PropagerSelectionRencontres(v, &Rb::ResumeSelectionRencontres());
  }
  static void SelectionListe(std::uint8_t genre, const std::vector<std::uint32_t>& v) {
    TListeNumeros& l = WinAffichage::InfosListe(genre).Selection;
    Traces::ViderListe(l);
    for (const std::uint32_t n : v) Traces::InsererTrie(n, l);
  }
  std::vector<std::uint32_t> Lignes() const {
    Aff::RemplirListeRencontres();
    std::vector<std::uint32_t> v = Aff::RencontresDeLaListe();
    std::sort(v.begin(), v.end());
    return v;
  }

  TCompositionAffichage composition_;
  std::uint32_t mereEve_ = 0, pereEve_ = 0, merePaul_ = 0, perePaul_ = 0;
  std::uint32_t eve_ = 0, paul_ = 0, lea_ = 0, session_ = 0;
};

TEST_F(ListeRencontres, TheSummaryCountsItemsAndKeepsItsTitles) {
  TResumeSelectionRencontres r;
  Rb::ReinitialiserResume(r, session_);
  const std::uint32_t a = De(eve_, dupont_), b = De(lea_, dupont_);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  Rb::AjouterRencontreAuResume(a, r);
  Rb::AjouterRencontreAuResume(a, r);  // twice: nothing more
  Rb::AjouterRencontreAuResume(b, r);
  EXPECT_EQ(r.Rencontres.size(), 2u);
  EXPECT_EQ(r.DureeTotale, static_cast<std::uint32_t>(R(a).Duree + R(b).Duree));
  // Kinds in order, titles first; one teacher counted twice; Eve's mother
  // is Léa's too.
  const TElementResume* prof = Rb::ElementDeLaLigne(1, ResumeProfesseur, r);
  ASSERT_NE(prof, nullptr);
  EXPECT_EQ(prof->Element, dupont_);
  EXPECT_EQ(prof->Nombre, 2);
  EXPECT_EQ(Rb::ElementDeLaLigne(0, ResumeMatiere, r)->Element, 0u);
  EXPECT_EQ(r.NombreGenre[ResumeEleve], 3);
  EXPECT_EQ(r.NombreGenre[ResumeResponsable], 3);  // title, two parents of Eve
  EXPECT_EQ(r.NombreGenre[ResumeSalle], 1);        // the default room adds nothing
  bool titre = false;
  EXPECT_EQ(Rb::GenreDeLaLigne(r.DebutGenre[ResumeProfesseur], r, titre), ResumeProfesseur);
  EXPECT_TRUE(titre);
  EXPECT_EQ(Rb::GenreDeLaLigne(r.DebutGenre[ResumeProfesseur] + 1, r, titre), ResumeProfesseur);
  EXPECT_FALSE(titre);
  Rb::RetirerRencontreDuResume(b, r);
  EXPECT_EQ(Rb::ElementDeLaLigne(1, ResumeProfesseur, r)->Nombre, 1);
  EXPECT_EQ(r.NombreGenre[ResumeResponsable], 3);
  // The last one out: no length left, whatever the durations became.
  ASSERT_TRUE(RRE::AllerALaRencontre(a));
  ASSERT_TRUE(RRE::ModifierDureeRencontreCourante(20));
  Rb::RetirerRencontreDuResume(a, r);
  EXPECT_EQ(r.DureeTotale, 0u);
  EXPECT_EQ(r.NombreElements(), 5);
}

// Adding many meetings at once gives the summary that adding them one by
// one gives: the same items in the same order with the same counts, titles
// kept, the meetings sorted, duplicates and numbers that are no meeting
// ignored, a teacher's room in the session counted, onto an empty summary
// and onto one that holds meetings already.
TEST_F(ListeRencontres, AddingMeetingsAtOnceGivesTheSummaryOfAddingThemOneByOne) {
  ASSERT_TRUE(WinSalle::CreerSalle("Salle 12"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationSessionRencontreProfSalle::AffecterSalleAuProfesseur(dupont_, session_, salle));
  std::vector<std::uint32_t> toutes = Toutes();
  ASSERT_GE(toutes.size(), 4u);
  std::reverse(toutes.begin(), toutes.end());  // not in number order
  std::vector<std::uint32_t> lot = toutes;
  lot.push_back(toutes[1]);  // twice
  lot.push_back(0);
  lot.push_back(0x7fffffff);  // no meeting
  const std::vector<std::uint32_t> avant = {toutes[2], toutes[0]};
  for (const bool dejaRempli : {false, true}) {
    SCOPED_TRACE(dejaRempli ? "onto a summary holding meetings" : "onto an empty summary");
    TResumeSelectionRencontres un, lots;
    Rb::ReinitialiserResume(un, session_);
    Rb::ReinitialiserResume(lots, session_);
    if (dejaRempli)
      for (const std::uint32_t n : avant) {
        Rb::AjouterRencontreAuResume(n, un);
        Rb::AjouterRencontreAuResume(n, lots);
      }
    for (const std::uint32_t n : lot) Rb::AjouterRencontreAuResume(n, un);
    Rb::AjouterRencontresAuResume(lot, lots);
    EXPECT_EQ(lots.Rencontres, un.Rencontres);
    EXPECT_TRUE(std::is_sorted(lots.Rencontres.begin(), lots.Rencontres.end()));
    EXPECT_EQ(lots.DureeTotale, un.DureeTotale);
    ASSERT_EQ(lots.Elements.size(), un.Elements.size());
    for (std::size_t i = 0; i < un.Elements.size(); ++i) {
      EXPECT_EQ(lots.Elements[i].Element, un.Elements[i].Element) << i;
      EXPECT_EQ(lots.Elements[i].Genre, un.Elements[i].Genre) << i;
      EXPECT_EQ(lots.Elements[i].Nombre, un.Elements[i].Nombre) << i;
    }
    for (int k = 0; k < NombreGenresResume; ++k) {
      EXPECT_EQ(lots.NombreGenre[k], un.NombreGenre[k]) << k;
      EXPECT_EQ(lots.DebutGenre[k], un.DebutGenre[k]) << k;
    }
    EXPECT_EQ(un.NombreGenre[ResumeSalle], 2);  // its title and Dupont's room
  }
}

// Which meetings each view lists: the wishes display every record (but the
// refusals its masks hide), the list display those to hold, the meetings
// list window those to hold and extracted.
TEST_F(ListeRencontres, EachDisplayAdmitsItsRows) {
  const std::uint32_t refusee = De(eve_, dupont_), nonExtraite = De(lea_, dupont_);
  ASSERT_TRUE(RRE::AllerALaRencontre(refusee));
  ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(PasDeRencontre));
  ASSERT_TRUE(RRE::AllerALaRencontre(nonExtraite));
  ASSERT_TRUE(RRE::ModifierEstExtraiteRencontreCourante(false));
  const std::vector<std::uint32_t> toutes = Toutes();
  struct Cas {
    bool desiderata, liste, masqueParents;
    bool refusee, nonExtraite;
  };
  for (const Cas& c : {Cas{false, false, false, false, false}, Cas{false, true, false, false, true},
                       Cas{true, false, false, true, true}, Cas{true, false, true, false, true}}) {
    Aff::AffichageDesideratasActif = c.desiderata;
    Aff::AffichageListeRencontreActif = c.liste;
    Aff::CreerListeRencontres();
    for (const std::uint32_t n : toutes) Aff::AjouterLigneRencontre(n, false, c.masqueParents);
    std::vector<std::uint32_t> v = Aff::RencontresDeLaListe();
    auto a = [&](std::uint32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    SCOPED_TRACE(testing::Message() << c.desiderata << c.liste << c.masqueParents);
    EXPECT_EQ(a(refusee), c.refusee);
    EXPECT_EQ(a(nonExtraite), c.nonExtraite);
    EXPECT_EQ(v.size(), toutes.size() - !c.refusee - !c.nonExtraite);
  }
}

// The class filter, and a class leaving the session: the displays go back to
// every class rather than keep a filter the chooser no longer shows.
TEST_F(ListeRencontres, AClassLeavingTheSessionStopsFilteringTheLists) {
  Aff::ClasseRencontreCourante() = e_.c5B;
  std::vector<std::uint32_t> deLea = {De(lea_, dupont_), De(lea_, martin_)};
  std::sort(deLea.begin(), deLea.end());
  EXPECT_EQ(Lignes(), deLea);
  ASSERT_TRUE(RCS::AllerALaRelationClasseSessionRencontre(e_.c5B, session_));
  ASSERT_TRUE(RCS::SupprimerRelationClasseSessionRencontreCourante(false));
  const std::vector<std::uint32_t> restantes = Toutes();
  EXPECT_EQ(Lignes(), restantes);
  EXPECT_EQ(Aff::ClasseRencontreCourante(), 0u);
}

TEST_F(ListeRencontres, SortKeysFollowTheColumn) {
  Aff::RemplirListeRencontres();
  ASSERT_GE(Aff::NombreLignesRencontres(), 3u);
  // Wishes 0..3 spread over the rows; the wish column puts its level first.
  const std::vector<std::uint32_t> v = Aff::RencontresDeLaListe();
  for (std::size_t i = 0; i < v.size(); ++i) {
    ASSERT_TRUE(RRE::AllerALaRencontre(v[i]));
    ASSERT_TRUE(RRE::ModifierVoeuEleveRencontreCourante(static_cast<std::uint8_t>(i % 3)));
  }
  Aff::RemplirListeRencontres();
  Aff::TrierListeRencontres("ColVoeuSouhaite");
  std::vector<std::int32_t> cles;
  for (std::size_t i = 0; i < Aff::NombreLignesRencontres(); ++i) {
    const TLigneRencontre& l = Aff::LigneRencontre(i);
    EXPECT_EQ(l.CleTri1, l.VoeuEleve == 1 ? 0 : l.VoeuEleve + 1);
    cles.push_back(l.CleTri1);
  }
  EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
  EXPECT_EQ(cles.front(), 0);
  // The teacher's name column: Dupont before Martin, then by student.
  Aff::TrierListeRencontres("ColNomProfesseur");
  EXPECT_EQ(Aff::LigneRencontre(0).Professeur, dupont_);
  EXPECT_EQ(Aff::LigneRencontre(Aff::NombreLignesRencontres() - 1).Professeur, martin_);
  // Start: the unplaced (1440) last, never shown as 24 hours.
  EXPECT_EQ(Aff::TexteDebutRencontre(1440), Traduire("WinAffRencontreNonPlacee"));
  EXPECT_EQ(Aff::TexteDebutRencontre(17 * 60 + 5), "17:05");
  EXPECT_EQ(Aff::RangDeLaRencontre(Aff::LigneRencontre(1).Rencontre), 1);
}

TEST_F(ListeRencontres, ExtractionModes) {
  const std::vector<std::uint32_t> toutes = Toutes();
  ASSERT_GE(toutes.size(), 3u);
  const std::uint32_t a = toutes[0], b = toutes[1];
  auto extraites = [&] {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t n : toutes)
      if (R(n).EstExtraite) v.push_back(n);
    return v;
  };
  // Start: a and b extracted; the source is b and the third.
  struct Cas {
    std::uint8_t mode;
    std::vector<std::uint32_t> attendu;
  };
  const std::uint32_t c = toutes[2];
  for (const Cas& k : {Cas{1, {b, c}}, Cas{2, {a}}, Cas{3, {a, b, c}}, Cas{0, toutes}}) {
    Aff::ExtraireRencontres(1);  // empty source: nothing
    Selectionner({a, b});
    Aff::ExtraireRencontres(1);
    ASSERT_EQ(extraites(), std::vector<std::uint32_t>({a, b}));
    Selectionner({b, c});
    Aff::ExtraireRencontres(k.mode);
    EXPECT_EQ(extraites(), k.attendu) << int(k.mode);
  }
  // Mode 3 with an empty source keeps the extraction; mode 1 clears it.
  Selectionner({});
  Aff::ExtraireRencontres(3);
  EXPECT_EQ(extraites(), toutes);
  Aff::ExtraireRencontres(1);
  EXPECT_TRUE(extraites().empty());
  // A meeting that need not be held stays out, chosen or not, whatever the
  // mode; the others follow the mode.
  ASSERT_TRUE(RRE::AllerALaRencontre(a));
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(PasDeRencontre));
  std::vector<std::uint32_t> sansA(toutes.begin() + 1, toutes.end());
  for (const int mode : {0, 1, 3}) {
    Selectionner({});
    Aff::ExtraireRencontres(1);
    Selectionner({a, b});
    Aff::ExtraireRencontres(static_cast<std::uint8_t>(mode));
    EXPECT_EQ(extraites(), mode == 0 ? sansA : std::vector<std::uint32_t>{b}) << mode;
  }
}

TEST_F(ListeRencontres, ThePriorityDialogShowsMixedWishesAndGivesThePriority) {
  const std::uint32_t a = De(eve_, dupont_), b = De(lea_, dupont_);
  ASSERT_TRUE(RRE::AllerALaRencontre(b));
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(Indispensable));
  TVoeuxPriorite v;
  v.Initialiser({a, b});
  EXPECT_TRUE(v.VoeuxProfesseurMultiples());
  EXPECT_TRUE(v.Contient(true, Souhaitee));
  EXPECT_TRUE(v.Contient(true, Indispensable));
  EXPECT_EQ(v.VoeuProfesseurChoisi(), 0);
  EXPECT_FALSE(v.VoeuxResponsableMultiples());
  EXPECT_EQ(v.TextePriorite(), Traduire("FicSelecPrioriteRencontrePriorite") +
                                   Traduire("FicSelecPrioriteRencontreIndeterminee"));
  struct Cas {
    std::uint8_t prof, parents;
    const char* priorite;
  };
  for (const Cas& c : {Cas{2, 2, "1"}, Cas{1, 1, "6"}, Cas{3, 1, "8"}, Cas{0, 3, "8"}}) {
    v.ChoisirVoeuProfesseur(c.prof);
    v.ChoisirVoeuResponsable(c.parents);
    EXPECT_EQ(v.TextePriorite(), Traduire("FicSelecPrioriteRencontrePriorite") + c.priorite);
  }
  // The dialog's choice written on the selection; a side left mixed keeps
  // each meeting's own wish.
  Selectionner({a, b});
  Aff::Services.ChoisirPriorite = [](TVoeuxPriorite& x) {
    x.ChoisirVoeuResponsable(Indispensable);
    return true;
  };
  ReponsesScriptees reponses;
  Aff::ModifierPrioriteRencontres();
  EXPECT_EQ(R(a).VoeuEleve, Indispensable);
  EXPECT_EQ(R(b).VoeuEleve, Indispensable);
  EXPECT_EQ(R(a).VoeuProfesseur, Souhaitee);
  EXPECT_EQ(R(b).VoeuProfesseur, Indispensable);
  // "Pas de rencontre" on a placed meeting unplaces it.
  Etat(a, Pose, Soir);
  Selectionner({a});
  Aff::Services.ChoisirPriorite = [](TVoeuxPriorite& x) {
    x.ChoisirVoeuProfesseur(PasDeRencontre);
    return true;
  };
  Aff::ModifierPrioriteRencontres();
  EXPECT_EQ(R(a).Etat, NonPlace);
  EXPECT_FALSE(R(a).EstIndispensable);
}

TEST_F(ListeRencontres, LockUnlockAndUnplaceFollowTheStates) {
  std::vector<std::uint32_t> v = Toutes();
  ASSERT_GE(v.size(), 5u);
  v.resize(5);
  const std::uint8_t etats[5] = {EnEchec, Impose, ToujoursPose, Pose, NonPlace};
  auto poser = [&] {
    for (int i = 0; i < 5; ++i)
      Etat(v[i], etats[i], etats[i] == NonPlace ? RRE::PasDePlace : Soir + 10 * i);
  };
  auto etatsDe = [&] {
    std::vector<int> e;
    for (const std::uint32_t n : v) e.push_back(R(n).Etat);
    return e;
  };
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  poser();
  Selectionner(v);
  Aff::ModifierEtatRencontres(1, 1);  // lock: 2 and 3 become 1
  EXPECT_EQ(etatsDe(), std::vector<int>({0, 1, 1, 1, 4}));
  Aff::ModifierEtatRencontres(1, 2);  // unlock: 1 becomes 3
  EXPECT_EQ(etatsDe(), std::vector<int>({0, 3, 3, 3, 4}));
  // Unplace with 2 locked out of 5: asked with the counts even when
  // confirmations are off; only states 0 and 3 go.
  poser();
  WinParametreUtilisateur::Parametres().Confirmer = false;
  const std::size_t avant = reponses.MessagesAffiches().size();
  Aff::ModifierEtatRencontres(1, 3);
  const auto affiches = reponses.MessagesAffiches();
  ASSERT_EQ(affiches.size(), avant + 1);
  EXPECT_NE(affiches.back().Texte.find("( 2 / 5 )"), std::string::npos);
  EXPECT_EQ(etatsDe(), std::vector<int>({4, 1, 2, 4, 4}));
  // Every one locked: said, nothing done.
  Selectionner({v[1], v[2]});
  Aff::ModifierEtatRencontres(1, 3);
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Traduire("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes") + ".");
}

TEST_F(ListeRencontres, DeletionLeavesLockedMeetings) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  const std::uint32_t a = De(eve_, dupont_), b = De(lea_, dupont_);
  Etat(a, Impose, Soir);
  Selectionner({a});
  Aff::SupprimerRencontresSelectionnees();
  EXPECT_TRUE(RRE::Unite().Vue().Si(a));
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Traduire("WinAffRencontreAucuneRencontreTraitee") + " " +
                Traduire("WinAffRencontreImpossibleCarVerrouillees"));
  Etat(b, ToujoursPose, Soir + 20);
  Selectionner({a, b});
  Aff::SupprimerRencontresSelectionnees();
  EXPECT_TRUE(RRE::Unite().Vue().Si(a));
  EXPECT_FALSE(RRE::Unite().Vue().Si(b));
  EXPECT_EQ(Rb::ResumeSelectionRencontres().Rencontres, std::vector<std::uint32_t>({a}));
}

// A placed meeting grows only into the minutes its teacher has free after
// it: up to the next meeting of the teacher, not a minute over.
TEST_F(ListeRencontres, APlacedMeetingGrowsOnlyIntoItsTeachersFreeMinutes) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  const std::uint32_t a = De(eve_, dupont_), b = De(lea_, dupont_);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_TRUE(Aff::EditerDureeRencontre(a, 10) || R(a).Duree == 10);
  ASSERT_TRUE(Aff::EditerDureeRencontre(b, 10) || R(b).Duree == 10);
  Etat(a, Pose, Soir);
  Etat(b, Pose, Soir + 15);
  ASSERT_TRUE(RRE::AllerALaRencontre(a));
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(1, true), 15);
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(-1, true), 10) << "the session starts with it";
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(1, false), RRE::DureeMinimale);
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(0, true), 0);
  ASSERT_TRUE(RRE::AllerALaRencontre(b));
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(-1, true), 15);
  EXPECT_EQ(RRE::DureeMaximaleRencontreCourante(1, true), 30);
  EXPECT_FALSE(Aff::EditerDureeRencontre(a, 16));
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte, Traduire("WinAffRencontreDureeNonModifable"));
  EXPECT_EQ(R(a).Duree, 10);
  ASSERT_TRUE(RRE::AllerALaRencontre(a));
  EXPECT_FALSE(RRE::ModifierDureeRencontreCourante(16));
  EXPECT_TRUE(Aff::EditerDureeRencontre(a, 15));
  EXPECT_EQ(R(a).Duree, 15);
  // Shorter is always possible.
  EXPECT_TRUE(Aff::EditerDureeRencontre(a, 5));
}

TEST_F(ListeRencontres, DurationsAreCheckedWithTheirReason) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  const std::uint32_t a = De(eve_, dupont_);
  struct Cas {
    std::int32_t duree;
    bool accepte;
    const char* raison;
  };
  for (const Cas& c : {Cas{2, false, "WinAffRencontreDureeHorsLimite"}, Cas{3, true, nullptr},
                       Cas{30, true, nullptr}, Cas{31, false, "WinAffRencontreDureeHorsLimite"}}) {
    const std::size_t avant = reponses.MessagesAffiches().size();
    EXPECT_EQ(Aff::EditerDureeRencontre(a, c.duree), c.accepte) << c.duree;
    if (c.raison) {
      ASSERT_EQ(reponses.MessagesAffiches().size(), avant + 1);
      EXPECT_EQ(reponses.MessagesAffiches().back().Texte, Traduire(c.raison));
    } else {
      EXPECT_EQ(R(a).Duree, c.duree);
    }
  }
  // Placed at 17:50, 12 minutes would cross the hour.
  Etat(a, Pose, Soir + 50);
  EXPECT_FALSE(Aff::EditerDureeRencontre(a, 12));
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte, Traduire("WinAffRencontreDureeNonModifable"));
  // The menu's duration over 4 meetings, one refused at its place: 3 out of 4.
  std::vector<std::uint32_t> v = Toutes();
  ASSERT_GE(v.size(), 4u);
  v.resize(4);
  if (std::find(v.begin(), v.end(), a) == v.end()) v[0] = a;
  Selectionner(v);
  Aff::Services.SaisirDuree = [](std::int32_t& d) {
    d = 12;
    return true;
  };
  reponses.ReponseParDefaut(mrYes);
  Aff::ModifierDureeRencontres();
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Format(Traduire("WinAffRencontreXModifSurY"), 3, 4));
}

TEST_F(ListeRencontres, CreationByTeacherAndByStudent) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  // The teachers view: Paul chosen for Martin, who does not teach him;
  // parents met apart give one meeting per parent, made by hand.
  composition_.GenreListe = Aff::GenreProfesseurs;
  SelectionListe(Aff::GenreProfesseurs, {martin_});
  Aff::Services.ChoisirEleves = [&](std::vector<std::uint32_t>& e) {
    e = {paul_};
    return true;
  };
  Aff::CreerNouvellesRencontres();
  const std::vector<std::uint32_t> creees = Aff::RencontresSelectionnees();
  ASSERT_EQ(creees.size(), 2u);
  for (const std::uint32_t n : creees) {
    EXPECT_TRUE(R(n).CreationManuelle);
    EXPECT_EQ(R(n).PointeurProfesseur, martin_);
  }
  // Again: nothing more.
  const std::size_t avant = Toutes().size();
  Aff::CreerNouvellesRencontres();
  EXPECT_EQ(Toutes().size(), avant);
  // The students view with every teacher already met: said even with the
  // confirmations off, nothing created.
  composition_.GenreListe = Aff::GenreEleves;
  SelectionListe(Aff::GenreEleves, {paul_});
  WinParametreUtilisateur::Parametres().Confirmer = false;
  bool ouvert = false;
  Aff::Services.ChoisirProfesseurs = [&](const std::vector<std::uint32_t>&,
                                         std::vector<std::uint32_t>&) {
    ouvert = true;
    return true;
  };
  Aff::CreerNouvellesRencontres();
  EXPECT_FALSE(ouvert);
  ASSERT_FALSE(reponses.MessagesAffiches().empty());
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Traduire("WinAffRencontreLesResponsablesRencontrent"));
  // Léa does not meet Martin: offered; the parents question for Paul
  // cancelled creates nothing.
  SelectionListe(Aff::GenreEleves, {lea_});
  Aff::Services.ChoisirProfesseurs = [&](const std::vector<std::uint32_t>& offerts,
                                         std::vector<std::uint32_t>& choisis) {
    EXPECT_NE(std::find(offerts.begin(), offerts.end(), martin_), offerts.end());
    choisis = {martin_};
    return true;
  };
  Aff::CreerNouvellesRencontres();
  EXPECT_NE(De(lea_, martin_), 0u);
}

// Bringing the session up to date deletes the meetings the timetable no
// longer gives, but a locked one: it stays, and the user is told.
TEST_F(ListeRencontres, UpdatingTheSessionKeepsLockedMeetingsAndSaysSo) {
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  // Dupont no longer teaches 6A: Paul (not in the part Anglais) no longer
  // has him; Eve still does through the part.
  ASSERT_TRUE(WinRelationCoursRessource::Unite().AllerA(l6A_));
  ASSERT_TRUE(WinRelationCoursRessource::SupprimerRelationCourante(true, true));
  const std::uint32_t eve = De(eve_, dupont_), paul = De(paul_, dupont_);
  ASSERT_NE(eve, 0u);
  ASSERT_NE(paul, 0u);
  Etat(paul, Impose, Soir);
  Aff::MettreAJourRencontresSession();
  EXPECT_TRUE(RRE::Unite().Vue().Si(eve));
  EXPECT_TRUE(RRE::Unite().Vue().Si(paul));
  ASSERT_FALSE(reponses.MessagesAffiches().empty());
  EXPECT_EQ(reponses.MessagesAffiches().back().Texte,
            Format(Traduire("WinAffRencontreVerrouilleesConservees"), 1));
  // Unlocked, it goes.
  Etat(paul, Pose);
  Aff::MettreAJourRencontresSession();
  EXPECT_FALSE(RRE::Unite().Vue().Si(paul));
  EXPECT_TRUE(RRE::Unite().Vue().Si(eve));
}

// Select-all over the grid selects the placed meetings it shows: its
// teacher's, or those of the parents its guardian tab addresses; over the
// planning those of the class chosen, else of the whole session.
TEST_F(ListeRencontres, SelectAllOverTheGridAndThePlanningTakesTheirPlacedMeetings) {
  const std::vector<std::uint32_t> toutes = Toutes();
  ASSERT_GE(toutes.size(), 4u);
  // Every meeting placed but one left unplaced and one failed.
  const std::uint32_t nonPlacee = toutes[0], echec = toutes[1];
  std::int32_t place = Soir;
  for (const std::uint32_t n : toutes)
    if (n != nonPlacee)
      Etat(n, n == echec ? EnEchec : Pose, n == echec ? RRE::PasDePlace : place += 5);
  auto placees = [&](const std::function<bool(std::uint32_t)>& garder) {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t n : toutes)
      if (n != nonPlacee && n != echec && garder(n)) v.push_back(n);
    return v;
  };
  auto duProf = [&](std::uint32_t prof) {
    return placees([prof](std::uint32_t n) { return R(n).PointeurProfesseur == prof; });
  };
  auto desParents = [&](std::vector<std::uint32_t> parents) {
    return placees([parents](std::uint32_t n) {
      bool oui = false;
      WinRelationRencontreResponsable::ParcourirResponsablesDeLaRencontre(n, [&] {
        const std::uint32_t p = WinRelationRencontreResponsable::Unite().Tampon()->Responsable;
        oui = oui || std::find(parents.begin(), parents.end(), p) != parents.end();
        return false;
      });
      return oui;
    });
  };
  struct TCas {
    const char* Nom;
    bool Grille;
    std::uint8_t Liste;
    std::uint32_t Element;  // the first selected of the list
    std::uint8_t Responsables;
    std::uint32_t Classe;
    std::vector<std::uint32_t> Attendues;
  };
  const TCas cas[] = {
      {"the teacher's grid", true, Aff::GenreProfesseurs, dupont_, 3, 0, duProf(dupont_)},
      {"the mother's tab", true, Aff::GenreEleves, eve_, 1, 0, desParents({mereEve_})},
      {"the father's tab", true, Aff::GenreEleves, eve_, 2, 0, desParents({pereEve_})},
      {"both parents", true, Aff::GenreEleves, eve_, 3, 0, desParents({mereEve_, pereEve_})},
      {"the planning of 5B", false, Aff::GenreRencontres, 0, 3, e_.c5B,
       placees([&](std::uint32_t n) { return R(n).PointeurClasse == e_.c5B; })},
      {"the whole planning", false, Aff::GenreRencontres, 0, 3, 0,
       placees([](std::uint32_t) { return true; })},
  };
  const std::uint8_t responsables = WinResponsable::GenreResponsablesRencontre;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_FALSE(c.Attendues.empty());
    Aff::AffichageGrilleRencontreActif = c.Grille;
    Aff::AffichagePlanningRencontreActif = !c.Grille;
    composition_.GenreListe = c.Liste;
    WinAffichage::ViderSelectionsListes();
    if (c.Element != 0) SelectionListe(c.Liste, {c.Element});
    WinResponsable::GenreResponsablesRencontre = c.Responsables;
    Aff::ClasseRencontreCourante() = c.Classe;
    Rb::ReinitialiserResume(Rb::ResumeSelectionRencontres(), session_);
    Aff::SelectionnerToutesLesRencontres();
    std::vector<std::uint32_t> choisies = Rb::ResumeSelectionRencontres().Rencontres;
    std::sort(choisies.begin(), choisies.end());
    std::vector<std::uint32_t> attendues = c.Attendues;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(choisies, attendues);
    // Marked for the grid and the planning, which show the extracted ones.
    for (const std::uint32_t n : attendues) {
      std::uint32_t rang = 0;
      EXPECT_TRUE(
          Traces::ChercherTrie(n, WinAffichage::InfosListe(Aff::GenreRencontres).Extraction, rang));
    }
  }
  WinResponsable::GenreResponsablesRencontre = responsables;
  Aff::AffichageGrilleRencontreActif = Aff::AffichagePlanningRencontreActif = false;
}

// What the summary keeps when a display is entered: the grid its person's
// meetings (and, among several, the placed ones), the planning the placed
// ones, the lists those of the teachers chosen beside them, elsewhere those
// to be held.
TEST_F(ListeRencontres, EachDisplayKeepsInTheSummaryTheMeetingsItShows) {
  const std::uint32_t a = De(eve_, dupont_), b = De(lea_, dupont_), c = De(eve_, martin_);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_NE(c, 0u);
  Etat(a, Pose, Soir);
  Etat(b, NonPlace);
  Etat(c, Pose, Soir + 10);
  for (const std::uint32_t n : {a, c}) {
    ASSERT_TRUE(RRE::AllerALaRencontre(n));
    ASSERT_TRUE(R(n).EstIndispensable || RRE::ModifierEstIndispensableRencontreCourante(true));
  }
  ASSERT_TRUE(RRE::AllerALaRencontre(b));
  ASSERT_TRUE(!R(b).EstIndispensable || RRE::ModifierEstIndispensableRencontreCourante(false));
  enum TAffichage { Grille, Planning, Liste, Aucun };
  struct TCas {
    const char* Nom;
    TAffichage Affichage;
    std::uint8_t Genre;
    std::uint32_t R1, R2;
    std::vector<std::uint32_t> Choisies, Gardees;
  } cas[] = {
      {"the grid of Dupont", Grille, 2, dupont_, 0, {a, b, c}, {a}},
      {"the grid of Dupont, his unplaced meeting alone", Grille, 2, dupont_, 0, {b}, {b}},
      {"the grid of Eve's parents", Grille, 3, mereEve_, pereEve_, {a, b, c}, {a, c}},
      {"the grid of nobody", Grille, 2, 0, 0, {a, c}, {}},
      {"the planning", Planning, 0, 0, 0, {a, b, c}, {a, c}},
      {"the list beside Martin chosen", Liste, 0, 0, 0, {a, b, c}, {c}},
      {"another display", Aucun, 0, 0, 0, {a, b, c}, {a, c}},
  };
  composition_.GenreListe = Aff::GenreProfesseurs;
  SelectionListe(Aff::GenreProfesseurs, {martin_});
  for (const TCas& k : cas) {
    Aff::AffichageGrilleRencontreActif = k.Affichage == Grille;
    Aff::AffichagePlanningRencontreActif = k.Affichage == Planning;
    Aff::AffichageListeRencontreActif = k.Affichage == Liste;
    TResumeSelectionRencontres& r = Rb::ResumeSelectionRencontres();
    Rb::ReinitialiserResume(r, session_);
    for (const std::uint32_t n : k.Choisies) Rb::AjouterRencontreAuResume(n, r);
    Aff::NettoyerResume(r, k.Genre, k.R1, k.R2);
    std::vector<std::uint32_t> gardees = r.Rencontres;
    std::sort(gardees.begin(), gardees.end());
    std::vector<std::uint32_t> attendues = k.Gardees;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(gardees, attendues) << k.Nom;
  }
  Aff::AffichageGrilleRencontreActif = Aff::AffichagePlanningRencontreActif =
      Aff::AffichageListeRencontreActif = false;
}

}  // namespace liste_rencontres
}  // namespace zem::tests
