// The settings window closed in the running program: the displays of the
// main window are built again from what its pages wrote, whether it is
// closed by Fermer or by its close box (which keeps the changes as Fermer
// does); Annuler gives the base back.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CollegeOuvert.h"
#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinApplicationZem.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "calendar/ecrans/FicPeriodes.h"
#include "model/relations/WinDemiP.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/courses/WinCours.h"
#include "store/Xi.h"
#include "model/relations/WinDomaine.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "solver/base/ModeleDeLaBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/menu/FicMenus.h"

namespace zem {
namespace {

class ParametresApresFermeture : public tests::CollegeOuvert {
 protected:
  ParametresApresFermeture() : tests::CollegeOuvert(30) {}

  // The row titles of the first grid of the teachers' timetables shown.
  static std::vector<std::string> TitresGrille() {
    const TFicheAffGrilleZoom* f = FicAffGrilleZoom::FicheAffGrilleZoom;
    if (!f || !f->Grilles[0]) return {};
    return f->Grilles[0]->Grille()->GetTitreLignes();
  }
  // The hours page opened from the Options menu, its first start time
  // typed, then the window closed by the action given.
  void ChangerPremierHoraire(const std::string& heure,
                             const std::function<void(TFicheParametresPrincipale*)>& fermer) {
    bool ouverte = false;
    SurFiche<TFicheParametresPrincipale>([&](TFicheParametresPrincipale* f) {
      ouverte = true;
      auto* page = dynamic_cast<TFicheParametreEtablissementHoraires*>(f->Page());
      ASSERT_NE(page, nullptr);
      page->GrilleSaisieHoraire->item(0, TFicheParametreEtablissementHoraires::ColDebut)
          ->setText(VersQString(heure));
      QCoreApplication::processEvents();
      fermer(f);
    });
    QAction* item = FicMenus::FicheMenus()->Element("CmdHoraires");
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(ouverte);
  }
};

TEST_F(ParametresApresFermeture, LesGrillesMontrentLesHorairesGardesParFermerOuLaCaseDeFermeture) {
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
  QCoreApplication::processEvents();
  ASSERT_FALSE(TitresGrille().empty());
  ASSERT_EQ(TitresGrille().front(), "08h00");
  struct Cas {
    const char* Nom;
    const char* Heure;
    std::function<void(TFicheParametresPrincipale*)> Fermer;
    const char* Titre;  // of the grid's first row, once closed
  };
  const Cas cas[] = {
      {"Fermer", "07:30", [](TFicheParametresPrincipale* f) { f->BtnFermer->click(); }, "07h30"},
      {"la case de fermeture", "07:00", [](TFicheParametresPrincipale* f) { f->close(); },
       "07h00"},
      {"Annuler", "09:00", [](TFicheParametresPrincipale* f) { f->BtnAnnuler->click(); },
       "07h00"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ChangerPremierHoraire(c.Heure, c.Fermer);
    QCoreApplication::processEvents();
    ASSERT_FALSE(TitresGrille().empty());
    EXPECT_EQ(TitresGrille().front(), c.Titre);
  }
}

TEST_F(ParametresApresFermeture, OuiALExtractionDesCoursNonAnnuelsLesMontreDansLaListeDesCours) {
  // The collège's courses of its quarterly calendar, none extracted; some
  // lie on part of the year only.
  WinCours::Unite().Parcourir(0, [] {
    TCours& c = *WinCours::Unite().Tampon();
    if (c.EstExtrait) {
      c.EstExtrait = false;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    return false;
  });
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("ZEM", "MAT", 0, "LISTE"));
  bool ouverte = false;
  SurFiche<TFicheParametresPrincipale>([&](TFicheParametresPrincipale* f) {
    ouverte = true;
    auto* page = dynamic_cast<TFichePeriodes*>(f->Page());
    ASSERT_NE(page, nullptr);
    reponses_->Repondre(mrYes);
    page->Calendriers[0].BtnSupprimerCalendrier->click();
    f->BtnFermer->click();
  });
  QAction* item = FicMenus::FicheMenus()->Element("CmdPeriodes");
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_TRUE(ouverte);
  QCoreApplication::processEvents();
  std::vector<std::uint32_t> extraits;
  WinCours::Unite().Parcourir(0, [&] {
    if (WinCours::Unite().Tampon()->EstExtrait) extraits.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  ASSERT_FALSE(extraits.empty());
  const TListeNumeros& lignes = WinAffichage::InfosListe(7).Selection;
  EXPECT_EQ(std::vector<std::uint32_t>(lignes.Elements, lignes.Elements + lignes.Nombre), extraits);
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, WinPeriode::NumeroPeriodeAnneeComplete());
  // The course tab shown.
  const TAffichageZEM* affichage = TApplicationZem::Instance()->AffichageCourant();
  ASSERT_NE(affichage, nullptr);
  EXPECT_EQ(affichage->Onglet()->Code(), "COURS");
}

// Under half-board with the services' maxima, the counts of the classes
// each lunch service takes are taken again from the placed courses when the
// window closes, whichever way it closes.
TEST_F(ParametresApresFermeture, LaFermetureRecompteLesServicesDeDemiPension) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  WinDemiP::InitialiserDemiPension(p);
  p.DemiPension.DemiPension = 1;
  p.DemiPension.Repartition = 1;
  p.DemiPension.ServiceDemiPension[0].ServiceActif = 1;
  p.DemiPension.ServiceDemiPension[1].ServiceActif = 1;
  p.DemiPension.ServiceDemiPension[1].DebutService += 1;
  p.DemiPension.ServiceDemiPension[1].FinService += 1;
  const std::vector<std::int32_t> attendus = ModeleDeLaBase::RecompterServicesDemiPension(true);
  ASSERT_EQ(attendus.size(), 4u * 53 * 7);
  // What the base holds of a state of the courses long gone.
  const auto perimer = [&p] {
    for (TServiceDemiPension& s : p.DemiPension.ServiceDemiPension)
      for (auto& semaine : s.OccupationService)
        for (std::int32_t& jour : semaine) jour = 77;
  };
  const auto comptes = [&p] {
    std::vector<std::int32_t> c(4 * 53 * 7, 0);
    for (std::size_t s = 0; s < 4; ++s)
      for (std::size_t w = 1; w <= 52; ++w)
        for (std::size_t d = 0; d < 7; ++d)
          c[(s * 53 + w) * 7 + d] = p.DemiPension.ServiceDemiPension[s].OccupationService[w - 1][d];
    return c;
  };
  struct Cas {
    const char* Nom;
    std::function<void(TFicheParametresPrincipale*)> Fermer;
  };
  const Cas cas[] = {
      {"Fermer", [](TFicheParametresPrincipale* f) { f->BtnFermer->click(); }},
      {"la case de fermeture", [](TFicheParametresPrincipale* f) { f->close(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    perimer();
    bool ouverte = false;
    SurFiche<TFicheParametresPrincipale>([&](TFicheParametresPrincipale* f) {
      ouverte = true;
      c.Fermer(f);
    });
    QAction* item = FicMenus::FicheMenus()->Element("CmdDemipension");
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(ouverte);
    EXPECT_EQ(comptes(), attendus);
  }
}

}  // namespace
}  // namespace zem
