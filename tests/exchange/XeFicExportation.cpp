// The export window to other software, offscreen: its panels by target, a
// period of the second calendar preselected after the first calendar's
// items, the prompt that keeps Exporter disabled, the GEP date message, the
// three counts of courses by export status and the destinations remembered
// for the next run. With ZEM_CAPTURES set to a folder, a picture of the
// window for each target is saved there.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BaseCollegeGEP.h"
#include "BaseImport.h"
#include "support/ReponsesScriptees.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/text/EcritureVS589.h"
#include "exchange/text/FicExportation.h"
#include "exchange/text/WinExportation.h"
#include "features/services/WinServi.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBases.h"
#include "ui/menu/WinCommandesMenus.h"
#include <filesystem>
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/PictogrammesExport.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::tests {
namespace {

namespace E = WinExportation;

// Each test starts on a new base holding two calendars, the half-yearly one first and the
// three-term one second, with the registry kept in the test's folder. Tests set the selected
// period, build a TExportation, then open the window with Ouvrir.
class FicheExportation : public SurNouvelleBase {
 protected:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    // The settings file is named before the registry starts, so that what a test writes with
    // EcrireSession goes to the test's own folder.
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    NetBases::FichierCourant = dossier_.fichier("COLLEGE.ZEM");
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestriel", WinCalendrier::ModeleSemestriel, 1));
    // The creation leaves the new calendar as the current record. Its number has to be read here,
    // before the second creation moves the current record on.
    semestriel_ = WinCalendrier::Unite().NumeroCourant();
    ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(semestriel_));
    ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 2));
    trimestriel_ = WinCalendrier::Unite().NumeroCourant();
    ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(trimestriel_));
    // The callback returns false to let the walk go on. The full-year period is set aside, so that
    // trimestres_ holds the three terms alone, in the order of IndexDomaine.
    WinPeriode::ParcourirPeriodes(WinPeriode::IndexDomaine, [this] {
      const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
      if (p != WinPeriode::NumeroPeriodeAnneeComplete() && WinPeriode::PeriodeDansCalendrier(p, trimestriel_))
        trimestres_.push_back(p);
      return false;
    });
    // Later tests index trimestres_ directly, so a wrong count has to stop the test here.
    ASSERT_EQ(trimestres_.size(), 3u);
  }
  // The selection in WinDomaine, the current file and the registry are global and outlive the
  // fixture. They are put back here so that the next test does not open on this one's period.
  void TearDown() override {
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::PeriodeSelectionnee = 0;
    NetBases::FichierCourant.clear();
    Registre::Terminer();
    Registre::DefinirFichierReglages("");
    SurNouvelleBase::TearDown();
  }
  // Does what a caller does before showing the window: hands it the export, the proposed period
  // and whether periods exist, then calls FormShow, which reads them. No modal loop is run, so
  // tests drive the controls themselves. The window keeps a pointer to e, which must therefore
  // outlive it.
  std::unique_ptr<TFicheExportation> Ouvrir(TExportation& e) {
    auto f = std::make_unique<TFicheExportation>();
    f->Exportation = &e;
    f->PeriodeProposee = WinDomaine::PeriodeSelectionnee;
    // True from two periods up. SetUp has already checked that there are three terms, so it holds
    // in these tests unless one removes periods.
    e.AvecPeriodes = WinPeriode::Unite().Nombre() >= 2;
    f->FormShow();
    if (const char* captures = std::getenv("ZEM_CAPTURES")) {
      f->show();
      // The name depends on the target alone, so a later test on the same target replaces the
      // picture.
      f->grab().save(VersQString(FIO::JoindreChemin(captures, "FicheExportation" + std::to_string(e.Genre) + ".png")));
    }
    return f;
  }
  // Numbers of the two calendars, used to tell which one a period in the list belongs to.
  std::uint32_t semestriel_ = 0, trimestriel_ = 0;
  std::vector<std::uint32_t> trimestres_;
};

TEST_F(FicheExportation, LesPanneauxSelonLaCibleEtLaDispositionQuiSuit) {
  struct Cas {
    std::uint8_t genre;
    bool periode, texte;
  };
  // The five targets cover the period panel alone, the text panel alone and both together. With
  // both, the text panel starts where the period panel ends; with the text panel alone, it starts
  // at 0.
  for (const Cas& c : {Cas{E::GenreVS589, true, false}, Cas{E::GenreGEP, false, true}, Cas{E::GenrePROSEC, true, true},
                       Cas{E::GenreTamrel, false, true}, Cas{E::GenreCharlemagne, true, true}}) {
    // The cast matters: a std::uint8_t streamed as it is would print as a character.
    SCOPED_TRACE(int(c.genre));
    TExportation e(c.genre);
    auto f = Ouvrir(e);
    // isHidden rather than isVisible: without captures the window is never shown, and isVisible
    // would then be false for both panels.
    EXPECT_EQ(f->PanelPeriode->isHidden(), !c.periode);
    EXPECT_EQ(f->PanelText->isHidden(), !c.texte);
    EXPECT_EQ(f->Caption(), e.Titre());
    // Hidden panels take no room: the common panel ends the client area.
    int y = 0;
    if (c.periode) y += f->PanelPeriode->height();
    if (c.texte) {
      EXPECT_EQ(f->PanelText->y(), c.periode ? f->PanelPeriode->height() : 0);
      y += f->PanelText->height();
    }
    EXPECT_EQ(f->PanelCommun->y(), y);
    // Qt's bottom() is y + height - 1. A panel at 100 with a height of 50 has its bottom at 149,
    // for a client area of 150.
    EXPECT_EQ(f->Client()->height(), f->PanelCommun->geometry().bottom() + 1);
  }
}

TEST_F(FicheExportation, UnTrimestreDuSecondCalendrierEstPreselectionneApresLePremier) {
  const std::uint32_t t2 = trimestres_[1];
  // The selection is global and Ouvrir reads it, so it has to be set before the window is opened.
  // The weeks are set with it so that the two agree.
  WinDomaine::PeriodeSelectionnee = t2;
  WinDomaine::SemainesSelectionnees = WinPeriode::SemainesPeriode(t2);
  TExportation e(E::GenreCharlemagne);
  auto f = Ouvrir(e);
  // The prompt, the calendar 1's periods, then the calendar 2's.
  ASSERT_GE(f->ComboBoxPeriode->count(), 4);
  // Item 0 is the prompt and has no entry in NumerosPeriodes, so item i stands for
  // NumerosPeriodes[i - 1]: item 1 is entry 0.
  const int i = f->ComboBoxPeriode->currentIndex();
  ASSERT_GE(i, 1);
  EXPECT_EQ(f->NumerosPeriodes[static_cast<std::size_t>(i - 1)], t2);
  // Every period of the half-yearly calendar comes before it.
  int semestres = 0;
  // Starts at 1 to skip the prompt and stops before the selected term. Each period of the
  // half-yearly calendar met on the way adds 1.
  for (int k = 1; k < i; ++k)
    semestres += WinPeriode::PeriodeDansCalendrier(f->NumerosPeriodes[static_cast<std::size_t>(k - 1)], semestriel_);
  EXPECT_GE(semestres, 2);
  EXPECT_TRUE(f->BtnExporter->isEnabled());
  // Nothing has been chosen by hand yet: opening on the preselected term is enough to fill the
  // export's period and weeks.
  EXPECT_EQ(e.Periode, t2);
  EXPECT_EQ(e.Semaines, WinPeriode::SemainesPeriode(t2));
  // The prompt disables Exporter.
  f->ComboBoxPeriode->setCurrentIndex(0);
  // setCurrentIndex emits the change signal even when called from code, so the window's handler
  // runs as it would for a user's choice.
  EXPECT_FALSE(f->BtnExporter->isEnabled());
  f->ComboBoxPeriode->setCurrentIndex(i);
  EXPECT_TRUE(f->BtnExporter->isEnabled());
}

TEST_F(FicheExportation, LAnneeEntiereOuvreSurLInvite) {
  // The full year has a period number of its own, yet it must not be preselected: the window waits
  // for an explicit choice.
  WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  for (std::uint8_t genre : {E::GenreVS589, E::GenrePROSEC}) {
    TExportation e(genre);
    auto f = Ouvrir(e);
    EXPECT_EQ(f->ComboBoxPeriode->currentIndex(), 0) << int(genre);
    EXPECT_FALSE(f->BtnExporter->isEnabled()) << int(genre);
  }
}

TEST_F(FicheExportation, LaDateDesDonneesGEPDuJourCacheLeMessage) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  // Dates count days, with the time as a fraction: 0.4 is 9:36. The first case is thus today with
  // a time of day, which must still count as today; the second is thirty days old and must bring
  // the message up.
  for (auto [date, cache] : {std::pair{std::floor(Date()) + 0.4, true}, std::pair{std::floor(Date()) - 30.0, false}}) {
    // The buffer is that of the current record. The establishment is made current on each turn,
    // its date changed, then the record written before the window is opened.
    WinEtablissement::Unite().AllerA(principal);
    WinEtablissement::Unite().Tampon()->DateFichiersGEP = date;
    Xi::Modifier(WinEtablissement::Unite().Handle());
    TExportation e(E::GenreGEP);
    e.DefinirEtablissement(static_cast<std::int32_t>(principal));
    auto f = Ouvrir(e);
    EXPECT_EQ(f->LabelMessage->isHidden(), cache);
    // The text matters only when the message is shown; it must then quote the date of the data,
    // not today's.
    if (!cache) {
      const std::string texte = DepuisQString(f->LabelMessage->text());
      EXPECT_NE(texte.find(FormatDateTime("dd mmmm yyyy", date)), std::string::npos) << texte;
    }
  }
}

TEST_F(FicheExportation, LesTroisComptesDesStatutsDExport) {
  // Inserts a course with everything at zero but its number, its kind, its export status and its
  // place in a parent-child relation.
  auto cours = [](std::uint32_t ident, std::uint8_t statut, std::uint8_t parente) {
    TCours c{};
    c.Ident = ident;
    c.StatutCours = WinCours::Enseignement;
    c.StatutExportTamrel = statut;
    c.Parente = parente;
    *WinCours::Unite().Tampon() = c;
    EXPECT_TRUE(Xi::Inserer(WinCours::Unite().Handle()));
  };
  // Status 0 is counted as service, 1 as timetable and 2 as not exported. Courses 1 and 2 give 2,
  // course 3 gives 1, and course 4 gives 1 since course 5 is left out. A parent course counts like
  // a simple one.
  cours(1, 0, WinCours::CoursSimple);
  cours(2, 0, WinCours::CoursPereDeFils);
  cours(3, 1, WinCours::CoursSimple);
  cours(4, 2, WinCours::CoursSimple);
  cours(5, 2, WinCours::CoursFils);  // a child: not counted
  TExportation e(E::GenreTamrel);
  auto f = Ouvrir(e);
  const std::string texte = DepuisQString(f->LabelMessage->text());
  const std::string blancs(7, ' ');
  // The whole text is compared, so the order of the three lines, their leading blanks and the line
  // break after the last one are all part of what is checked.
  EXPECT_EQ(texte, blancs + Traduction::TraduireFormat("FicExportationTextMessageTAMRELService", 2) + "\r\n" + blancs +
                       Traduction::TraduireFormat("FicExportationTextMessageTAMRELZEM", 1) + "\r\n" + blancs +
                       Traduction::TraduireFormat("FicExportationTextMessageTAMRELPasExporter", 1) + "\r\n");
  EXPECT_FALSE(f->Imageservice->isHidden());
}

// The window counts the courses under the very pictures the course list
// draws for their statuses; the three are told apart, and a warning puts
// its letter in red.
TEST_F(FicheExportation, LesImagesDesStatutsSontCellesDeLaListeDesCours) {
  namespace P = PictogrammesExport;
  TExportation e(E::GenreTamrel);
  auto f = Ouvrir(e);
  // Both sides are brought to one pixel format, so that comparing two images comes down to their
  // size and pixels.
  const auto image = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); };
  const QImage service = image(P::Pictogramme(P::TStatut::Service)), cours = image(P::Pictogramme(P::TStatut::Cours)),
               exclu = image(P::Pictogramme(P::TStatut::PasExporte));
  EXPECT_EQ(image(f->Imageservice->pixmap()), service);
  EXPECT_EQ(image(f->ImageZEM->pixmap()), cours);
  EXPECT_EQ(image(f->ImagePasExporter->pixmap()), exclu);
  EXPECT_NE(service, cours);
  EXPECT_NE(service, exclu);
  EXPECT_NE(cours, exclu);
  // What each picture holds: black, red, none of either.
  const auto couleurs = [](const QImage& i) {
    // Either flag stays set once one pixel has matched. The margins allow for softened edges:
    // (200, 0, 0) is red and (0, 0, 0) black, while a mid grey such as (128, 128, 128) is neither.
    bool rouge = false, noir = false;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) {
        const QColor c = i.pixelColor(x, y);
        rouge = rouge || (c.red() > 160 && c.green() < 90 && c.blue() < 90);
        noir = noir || (c.red() < 60 && c.green() < 60 && c.blue() < 60);
      }
    // Black first, then red: the comparison below builds its pair in the same order.
    return std::pair{noir, rouge};
  };
  struct Cas {
    const char* Quoi;
    P::TStatut Statut;
    bool Avertissement, Noir, Rouge;
  };
  // A warning turns the letter from black to red, with no black left. The picture for a course
  // kept out is red without any warning.
  const Cas cas[] = {
      {"service", P::TStatut::Service, false, true, false},
      {"service with a warning", P::TStatut::Service, true, false, true},
      {"timetable", P::TStatut::Cours, false, true, false},
      {"timetable with a warning", P::TStatut::Cours, true, false, true},
      {"kept out", P::TStatut::PasExporte, false, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    EXPECT_EQ(couleurs(image(P::Pictogramme(k.Statut, k.Avertissement))), std::pair(k.Noir, k.Rouge));
  }
  // With both letters in red, colour no longer separates the two statuses; the drawings themselves
  // must still differ.
  EXPECT_NE(image(P::Pictogramme(P::TStatut::Service, true)), image(P::Pictogramme(P::TStatut::Cours, true)));
}

TEST_F(FicheExportation, LesDestinationsRetenuesPourLaProchaineFois) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::Unite().AllerA(principal);
  // This number is part of one of the session names below, so it has to be stored before the
  // window is opened.
  WinEtablissement::Unite().Tampon()->NumeroRNE = "0330002B";
  Xi::Modifier(WinEtablissement::Unite().Handle());
  // The names used by all the targets together. Each target is checked against the full list,
  // which also catches a folder written under another target's name.
  const std::vector<std::string> noms = {"Export Charlemagne", "Base GEP", "ExportBaseGEP 0330002B", "Export Tamrel"};
  struct Cas {
    std::uint8_t genre;
    std::vector<std::string> ecrits;
  };
  // GEP remembers its folder under two names, one general and one for the establishment. The last
  // two targets remember nothing.
  for (const Cas& c : {Cas{E::GenreCharlemagne, {"Export Charlemagne"}},
                       Cas{E::GenreGEP, {"Base GEP", "ExportBaseGEP 0330002B"}}, Cas{E::GenreTamrel, {"Export Tamrel"}},
                       Cas{E::GenreVS589, {}}, Cas{E::GenrePROSEC, {}}}) {
    // The session lives through the whole loop. Without this reset, a folder left by an earlier
    // target would look as if the present one had written it.
    for (const std::string& n : noms) Registre::EcrireSession(n, "");
    TExportation e(c.genre);
    e.DefinirEtablissement(static_cast<std::int32_t>(principal));
    auto f = Ouvrir(e);
    f->EditPath->SetText("/ailleurs/");
    // The handler is called directly, as no modal loop is running; the outcome is read from
    // ModalResult.
    f->BtnExporterClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    for (const std::string& n : noms) {
      const bool ecrit = std::find(c.ecrits.begin(), c.ecrits.end(), n) != c.ecrits.end();
      EXPECT_EQ(Registre::LireSession(n), ecrit ? "/ailleurs/" : "") << int(c.genre) << " " << n;
    }
  }
}

}  // namespace
}  // namespace zem::tests

#include "exchange/text/FicExportationAutoTamrel.h"
#include "model/relations/WinPreference.h"
#include "ui/skin/XeCBRB.h"

namespace zem::tests {
namespace {

// Fixture for the window that sets up the automatic export. That window reads the base's
// preferences and the establishments' folders when it is constructed, so tests put both in place
// before creating it.
class FicheExportAuto : public SurNouvelleBase {
 protected:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    // Starting point: export on, one kind of change ticked, export on saving, and one set of files
    // per establishment.
    Reglages(1, 1, 1, 0);
    existant_ = dossier_.chemin().string() + "/";
  }
  // Changes the current base's preferences in place. The changes value adds up its boxes:
  // CheckBoxZEM alone gives 1, and CheckBoxAbsences adds 2.
  static void Reglages(std::uint8_t actif, std::uint8_t changements, std::uint8_t aEnregistrement,
                       std::uint8_t unSeulJeu) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.ExportAutoActif = actif;
    b.ExportAutoChangements = changements;
    b.ExportAutoAEnregistrement = aEnregistrement;
    b.ExportAutoUnSeulJeu = unSeulJeu;
  }
  // Reads the folder from the establishment's record, not from the window, to show what was really
  // stored. It moves the current establishment.
  static std::string DossierRang(std::int32_t rang) {
    WinEtablissement::AllerALEtablissementDeRang(rang);
    return WinEtablissement::Unite().Tampon()->CheminExportTamrel.str();
  }
  static void DonnerDossier(std::int32_t rang, const std::string& d) {
    WinEtablissement::AllerALEtablissementDeRang(rang);
    WinEtablissement::Unite().Tampon()->CheminExportTamrel = d;
    Xi::Modifier(WinEtablissement::Unite().Handle());
  }
  // Adds an establishment of rank 1, after which the window shows its two-establishment panel. A
  // failed ASSERT here returns from this function only, not from the calling test.
  static void Second() {
    TEtablissement e{};
    e.Ident = 7001;
    e.Nom = "ANNEXE";
    e.RangEtablissement = 1;
    e.NumeroRNE = "0330003C";
    *WinEtablissement::Unite().Tampon() = e;
    ASSERT_TRUE(Xi::Inserer(WinEtablissement::Unite().Handle()));
  }
  std::string existant_;
};

TEST_F(FicheExportAuto, LesReglesDActivationDuBoutonValider) {
  Second();
  // Only the first establishment gets a folder, which is why its box opens ticked and the other
  // one does not.
  DonnerDossier(0, existant_);
  TFicheExportationAutoTamrel f;
  if (const char* captures = std::getenv("ZEM_CAPTURES")) {
    f.show();
    f.grab().save(VersQString(FIO::JoindreChemin(captures, "FicheExportationAutoTamrel.png")));
  }
  EXPECT_TRUE(f.PanelOneEtab->isHidden());
  EXPECT_FALSE(f.PanelTwoEtab->isHidden());
  EXPECT_TRUE(f.CheckBoxPrincipal->Checked());
  EXPECT_FALSE(f.CheckBoxSecondaire->Checked());
  EXPECT_TRUE(f.BtnValider->isEnabled());
  // One set per establishment, both boxes unticked: nothing to export into.
  f.CheckBoxPrincipal->SetChecked(false);
  EXPECT_FALSE(f.BtnValider->isEnabled());
  EXPECT_FALSE(f.EditCheminPrincipal->isEnabled());
  // One set: enabled again, the per-establishment controls not.
  f.Radio1Jeu->SetChecked(true);
  EXPECT_TRUE(f.BtnValider->isEnabled());
  EXPECT_TRUE(f.Edit1SeulJeu->isEnabled());
  EXPECT_FALSE(f.CheckBoxSecondaire->isEnabled());
  // No change ticked: disabled; the export off: enabled whatever the rest.
  f.CheckBoxZEM->SetChecked(false);
  EXPECT_FALSE(f.BtnValider->isEnabled());
  f.CheckBoxActiver->SetChecked(false);
  EXPECT_TRUE(f.BtnValider->isEnabled());
  EXPECT_FALSE(f.CheckBoxZEM->isEnabled());
  EXPECT_FALSE(f.PanelTwoEtab->isEnabled());
}

TEST_F(FicheExportAuto, UnDossierRefuseNeStockeRien) {
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  DonnerDossier(0, existant_);
  TFicheExportationAutoTamrel f;
  EXPECT_FALSE(f.PanelOneEtab->isHidden());
  EXPECT_EQ(f.EditChemin1Etab->Text(), existant_);
  f.CheckBoxAbsences->SetChecked(true);
  f.RadioFermeture->SetChecked(true);
  // This folder is never created, so the window must refuse it, with a single message.
  f.EditChemin1Etab->SetText(dossier_.fichier("parti"));
  f.BtnValiderClick();
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(f.ModalResult(), mrOk);
  // Neither the switches nor the folder.
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // The absences box and the closing option were both changed before the refused click, so an
  // early write would show here.
  EXPECT_EQ(b.ExportAutoChangements, 1);
  EXPECT_EQ(b.ExportAutoAEnregistrement, 1);
  EXPECT_EQ(DossierRang(0), existant_);
  // A folder typed without its separator is kept as typed.
  const std::string sans = dossier_.chemin().string();
  // existant_ ends with a separator and this path does not, so the last check also proves that
  // none was added.
  f.EditChemin1Etab->SetText(sans);
  f.BtnValiderClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  // CheckBoxZEM gives 1 and CheckBoxAbsences 2, hence 3.
  EXPECT_EQ(b.ExportAutoChangements, 3);
  EXPECT_EQ(b.ExportAutoAEnregistrement, 0);
  EXPECT_EQ(DossierRang(0), sans);
}

TEST_F(FicheExportAuto, LExportArreteAccepteUnDossierVide) {
  TFicheExportationAutoTamrel f;
  f.CheckBoxActiver->SetChecked(false);
  f.EditChemin1Etab->SetText("");
  f.BtnValiderClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(WinPreference::InfosBaseCourante().ExportAutoActif, 0);
  // On, an empty folder is refused.
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  TFicheExportationAutoTamrel g;
  // The first window has stored the export as off, so this one opens with the box unticked and it
  // must be ticked to reach the refusal.
  g.CheckBoxActiver->SetChecked(true);
  g.SetModalResult(mrNone);
  g.BtnValiderClick();
  EXPECT_NE(g.ModalResult(), mrOk);
  // Still the 0 stored by the first window: the refused click has not switched the export on.
  EXPECT_EQ(WinPreference::InfosBaseCourante().ExportAutoActif, 0);
}

TEST_F(FicheExportAuto, DeuxEtablissementsUnJeuOuUnParEtablissement) {
  Second();
  // Both establishments have a folder, so that the clearing of the second one can be seen at the
  // end.
  DonnerDossier(0, existant_);
  DonnerDossier(1, existant_);
  {
    TFicheExportationAutoTamrel f;
    f.Radio1Jeu->SetChecked(true);
    f.BtnValiderClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(WinPreference::InfosBaseCourante().ExportAutoUnSeulJeu, 1);
  }
  {
    // One per establishment, the secondary box unticked: its folder cleared.
    TFicheExportationAutoTamrel f;
    // The previous window stored the single set, so the other choice has to be made again. The
    // secondary box is still ticked, which shows that validating a single set left that
    // establishment's folder alone.
    f.Radio1JeuParEtab->SetChecked(true);
    EXPECT_TRUE(f.CheckBoxSecondaire->Checked());
    f.CheckBoxSecondaire->SetChecked(false);
    f.BtnValiderClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(WinPreference::InfosBaseCourante().ExportAutoUnSeulJeu, 0);
    EXPECT_EQ(DossierRang(0), existant_);
    EXPECT_EQ(DossierRang(1), "");
  }
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The staff-and-services export without its wizard through the same
// window: its caption, its file, its box of the courses that do not conform.
TEST_F(FicheExportation, LExportSansAssistantDuFichierNationalParLaMemeFenetre) {
  // Declared before the window, which keeps a pointer to it and writes into it.
  TExportSansAssistant s;
  s.FichierPropose = "/ecole/export.xml";
  s.Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  s.IgnorerCoursNonConformes = false;
  TFicheExportation f;
  f.ImportExport = &s;
  f.FormShow();
  EXPECT_EQ(f.Caption(), "Exportation SCONET");
  EXPECT_EQ(f.EditPath->Text(), "/ecole/export.xml");
  EXPECT_TRUE(f.PanelPeriode->isHidden());
  EXPECT_FALSE(f.PanelCtrl->isHidden());
  // The box says the opposite of the field: false opens it ticked, and unticking it sets the field
  // to true at once, before Exporter is pressed.
  EXPECT_TRUE(f.CtrlCheckBox->Checked());
  f.CtrlCheckBox->SetChecked(false);
  EXPECT_TRUE(s.IgnorerCoursNonConformes);
  // Nothing remembered for it.
  Registre::EcrireSession("Export Charlemagne", "");
  f.BtnExporterClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(Registre::LireSession("Export Charlemagne"), "");
}

}  // namespace
}  // namespace zem::tests

#include "support/ApplicationEcrans.h"

namespace zem::tests {
namespace {

// Fichier › GEP › "Exporter sans l'assistant" runs the driver's GEP export:
// for a base built from the generated collège's GEP folder, the export
// window opens on its folder and Exporter writes the GEP files there; the
// same base at a GEP format GEP no longer reads is refused with its message
// and no window opens.
TEST_F(FicheExportation, LExportGEPSansAssistantDuMenu) {
  // Checked first because the next line dereferences the command.
  ASSERT_NE(WinCommandesMenus::Commande("CmdExporterGEPClick"), nullptr);
  ASSERT_TRUE(WinCommandesMenus::OperationDefinie(WinCommandesMenus::Commande("CmdExporterGEPClick")->Operation));
  std::string erreur;
  ASSERT_TRUE(ConstruireBaseDuDossierGEPDuCollege(dossier_.chemin().string(), erreur)) << erreur;
  // Read once the base is built, since the first case has to run with the format that the build
  // has set.
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  struct Cas {
    const char* quoi;
    std::uint8_t format;
    bool exporte;
  };
  for (const Cas& c : {Cas{"built from GEP", format, true}, Cas{"format 4", 4, false}}) {
    SCOPED_TRACE(c.quoi);
    WinPreference::InfosBaseCourante().FormatGEP = c.format;
    // One folder per format, so that files written by the first case cannot be taken for output of
    // the refused one.
    const std::string sortie = dossier_.fichier(std::string("GEP-") + std::to_string(c.format)) + "/";
    std::filesystem::create_directories(sortie);
    bool fenetre = false;
    // Registered before the command runs, because the modal window holds up the call until it is
    // closed. fenetre is captured by reference and lives for one turn of the loop, so the watch
    // must not outlast that turn.
    SurFenetreModale([&fenetre, sortie](QWidget* w) {
      fenetre = true;
      auto* f = qobject_cast<TFicheExportation*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->PanelPeriode->isHidden());
      f->EditPath->SetText(sortie);
      f->BtnExporter->click();
    });
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    EXPECT_TRUE(WinCommandesMenus::Executer("CmdExporterGEPClick", 0));
    const std::string nom = "GEP";
    const std::string refus = Traduction::TraduireFormat("WinExportationGEPDonneesNonConformes", nom, "\r\n", nom);
    const auto messages = reponses.MessagesAffiches();
    // Only messages with exactly the refusal's text are counted, so any other message of a
    // successful export does not disturb the result.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(), [&refus](const auto& m) { return m.Texte == refus; }),
              c.exporte ? 0 : 1);
    // The watch for a window that never came runs out here, so that it
    // closes no window of a later test.
    if (!c.exporte)
      for (int i = 0; i <= 201; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fenetre, c.exporte);
    for (const char* n : {"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF", "Y_ALT.DBF", "Y_MEN.DBF", "Y_COU.DBF"})
      EXPECT_EQ(std::filesystem::exists(sortie + n), c.exporte) << n;
  }
  // These GEP settings are global and this fixture's TearDown does not reset them, so they are put
  // back here for the tests that follow.
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  VizDeGEP::AvecServices = false;
  WinServi::LibererServicesGEP();
}

// From the menu's operation to the files: the window shown modally, a
// period chosen, Exporter pressed, the six files written into the folder
// typed; cancelled, nothing is written.
TEST_F(FicheExportation, LeServiceDesProfesseursDepuisLaFenetreJusquAuxFichiers) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "Paul"));
  ASSERT_TRUE(WinCommandesMenus::OperationDefinie("WinExportation.Exporter"));
  const std::string annule = dossier_.fichier("annule") + "/", vs = dossier_.fichier("vs") + "/";
  std::filesystem::create_directories(annule);
  std::filesystem::create_directories(vs);
  for (const auto& [dossier, valider] : {std::pair{annule, false}, std::pair{vs, true}}) {
    // Plain copies: before C++20 a lambda cannot capture structured bindings.
    const std::string d = dossier;
    const bool v = valider;
    SurFenetreModale([d, v](QWidget* w) {
      auto* f = qobject_cast<TFicheExportation*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_FALSE(f->PanelPeriode->isHidden());
      // Item 0 is the prompt, which keeps Exporter disabled, and click() does nothing on a
      // disabled button: the window would stay open. Item 1 is the first real period.
      f->ComboBoxPeriode->setCurrentIndex(1);
      f->EditPath->SetText(d);
      (v ? f->BtnExporter : f->BtnAnnuler)->click();
    });
    WinCommandesMenus::ExecuterOperation("WinExportation.Exporter", 1);
  }
  EXPECT_FALSE(std::filesystem::exists(annule + "PERS.TEV"));
  for (const char* n : {"DISCI.TEV", "CLASSE.TEV", "PCLASSE.TEV", "GROUPE.TEV", "SALLE.TEV", "PERS.TEV"})
    EXPECT_TRUE(std::filesystem::exists(vs + n)) << n;
  // One teacher was created, so the file must hold exactly TaillePERS bytes; a further entry or a
  // stray byte would change its size.
  EXPECT_EQ(std::filesystem::file_size(vs + "PERS.TEV"), FicExportation::TaillePERS);
}

}  // namespace
}  // namespace zem::tests
