// The subjects tab of the imported data's work group, entered from the tree
// on the small school: each subject beside the GEP subject it stands for
// (white empty cells when none), the correspondence button following the
// selection and linking through the chooser, the establishments' choice, the
// imported subjects and their formations on the right, and nothing to
// change in consultation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/screens/ecrans/FicAffListeClasseGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeGroupeGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeMatiereGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeProfesseurGEP.h"
#include "exchange/gep/screens/ecrans/FicAffListeServiceGEP.h"
#include "exchange/gep/screens/ecrans/FicListeGEPClasse.h"
#include "exchange/gep/screens/ecrans/FicListeGEPGroupe.h"
#include "exchange/gep/screens/ecrans/FicListeGEPProfesseur.h"
#include "exchange/gep/screens/ecrans/FicListeGepMatiere.h"
#include "exchange/gep/screens/ecrans/FrameDecoCorrespondance.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "exchange/gep/screens/ecrans/WinSelecRessourceGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "framework/DateHeure.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSelec.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests::wingep {
namespace {

namespace E = WinEtablissement;
namespace M = WinAffMatiere;

class OngletMatieresGEP : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    CorrespondancesGEP::SetUp();
    // The program makes the column table at its start, which this program
    // leaves out.
    if (!WinColon::Table()) {
      WinColon::CreerTableColonnes(true);
      tableCreee_ = true;
    }
    francais_ = MatiereGEP("0201", "FRANCAIS");
    ma_ = Matiere("MA");
    fr_ = Matiere("FR");
    ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma_, maths_, "0613", "0613"));
    ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(etab_, EncodeDate(2026, 3, 15)));
    M::DefinirExtractionMatieres(0);
    hote_.resize(1200, 800);
    hote_.show();
    groupes_ = &TApplicationZem::Instance()->CreerGroupesDeTravail();
    groupes_->Panneau = &hote_;
    groupes_->ZoneAffichage = [] { return TRectAffichage{0, 0, 1200, 800}; };
  }
  void TearDown() override {
    TApplicationZem::Instance()->LibererGroupesDeTravail();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    if (tableCreee_) WinColon::LibererTableColonnes();
    CorrespondancesGEP::TearDown();
  }
  // The subjects tab entered from the tree; its list window and display.
  void Entrer() {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "MAT", "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    QApplication::processEvents();
    liste_ = dynamic_cast<TFicheListeGepMatiere*>(groupes_->Composition()->Liste.get());
    fiche_ = dynamic_cast<TFicheAffListeMatiereGEP*>(groupes_->FicheAffichageCourante());
    ASSERT_NE(liste_, nullptr);
    ASSERT_NE(fiche_, nullptr);
  }
  // The grid row of a subject.
  int Ligne(std::uint32_t matiere) const {
    const int rang = static_cast<int>(M::SourceMatieres().RangDe(matiere));
    EXPECT_GT(rang, 0);
    return rang + liste_->ListeGEPMatiere->ListeInterne()->FixedRows() - 1;
  }
  // The subject's row selected alone, as a click does.
  void Selectionner(std::uint32_t matiere) {
    TZemCustomList& l = *liste_->ListeGEPMatiere->ListeInterne();
    l.SelectionnerLigneSeule({0, Ligne(matiere)});
    QApplication::processEvents();
  }
  // Whether a cell of the list window, drawn, holds only white pixels.
  bool CelluleBlanche(const char* colonne, std::uint32_t matiere) {
    TZemCustomList& l = *liste_->ListeGEPMatiere->ListeInterne();
    int x = -1;
    for (int c = 0; c < l.ColCount(); ++c)
      if (liste_->ListeGEPMatiere->NomColonneAffichee(c + 1) == colonne) x = c;
    EXPECT_GE(x, 0) << colonne;
    const QRect r = l.CellRect(x, Ligne(matiere)).adjusted(1, 1, -1, -1);
    const QImage image = l.viewport()->grab().toImage();
    for (int i = r.left(); i <= r.right(); ++i)
      for (int j = r.top(); j <= r.bottom(); ++j)
        if (image.pixelColor(i, j) != QColor(Qt::white)) return false;
    return !r.isEmpty();
  }
  std::string Texte(QPushButton* b) const { return DepuisQString(b->text()); }

  // The program's application exists before the host window, whichever
  // test runs first.
  bool application_ = (ApplicationEcrans(), true);
  QWidget hote_;
  TGroupesDeTravailZEM* groupes_ = nullptr;
  TFicheListeGepMatiere* liste_ = nullptr;
  TFicheAffListeMatiereGEP* fiche_ = nullptr;
  std::uint32_t francais_ = 0, ma_ = 0, fr_ = 0;
  bool tableCreee_ = false;
};

// Entered from the tree, the tab shows each subject with the GEP subject it
// stands for: a subject without one has white empty cells there, while the
// linked one's are written; the display lists the establishment's GEP
// subjects by code.
TEST_F(OngletMatieresGEP, EachSubjectBesideItsGEPSubject) {
  Entrer();
  EXPECT_EQ(liste_->ListeGEPMatiere->ListeInterne()->RowCount(),
            static_cast<int>(M::SourceMatieres().Nombre()) + 2);
  EXPECT_TRUE(CelluleBlanche("ColMatiereCodeMatiereGEP", fr_));
  EXPECT_TRUE(CelluleBlanche("ColMatiereLibelleMatiereGEP", fr_));
  EXPECT_FALSE(CelluleBlanche("ColMatiereCodeMatiereGEP", ma_));
  EXPECT_FALSE(CelluleBlanche("ColMatiereLibelleMatiereGEP", ma_));
  EXPECT_EQ(fiche_->MatieresGEP(), (std::vector<std::uint32_t>{francais_, maths_}));
  EXPECT_FALSE(liste_->Panneaux->PanelEtablissement->isVisibleTo(liste_->Panneaux->PanelFenetre));
}

// The correspondence button follows the first selected subject: disabled
// without one, offering a link for a subject without GEP subject and its
// change for a linked one; a link chosen through the chooser is made and
// the subject stays selected.
TEST_F(OngletMatieresGEP, TheCorrespondenceButtonLinksThroughTheChooser) {
  Entrer();
  liste_->ListeGEPMatiere->ViderSelection();
  liste_->ListeGEPMatiereSurSelection();
  EXPECT_FALSE(liste_->BtnCorrespondance->isEnabled());
  EXPECT_FALSE(liste_->BtnRemplacer->isEnabled());
  Selectionner(ma_);
  EXPECT_TRUE(liste_->BtnCorrespondance->isEnabled());
  EXPECT_EQ(Texte(liste_->BtnCorrespondance), "Modifier la correspondance avec une matière GEP");
  Selectionner(fr_);
  EXPECT_TRUE(liste_->BtnCorrespondance->isEnabled());
  EXPECT_TRUE(liste_->BtnRemplacer->isEnabled());
  EXPECT_EQ(Texte(liste_->BtnCorrespondance), "Mettre en correspondance avec une matière GEP");
  EXPECT_EQ(WinAffichage::InfosListe(1).Selection.Nombre, 1u);

  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    auto* s = qobject_cast<TXeSelec*>(f);
    auto* cadre = f->findChild<TFrameDecoCorrespondanceGEP*>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    int ligne = -1;
    for (int l = 0; l < cadre->Selection().NombreLignes(); ++l)
      if (cadre->Selection().TexteCellule(0, l) == "0201") ligne = l;
    ASSERT_GE(ligne, 0);
    vu = true;
    s->EcrireSelection({ligne});
    s->BoutonValiderClick();
  });
  liste_->BtnCorrespondance->click();
  EXPECT_TRUE(vu);
  EXPECT_TRUE(RM::AllerALaRelationMatiereMatiereGEP(fr_, francais_));
  ASSERT_EQ(liste_->ListeGEPMatiere->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(M::SourceMatieres().Numero(
                static_cast<std::uint32_t>(liste_->ListeGEPMatiere->LigneSelectionnee(1))),
            fr_);
  EXPECT_EQ(Texte(liste_->BtnCorrespondance), "Modifier la correspondance avec une matière GEP");
  QApplication::processEvents();
  EXPECT_FALSE(CelluleBlanche("ColMatiereCodeMatiereGEP", fr_));
}

// The GEP subject selected on the right shows its formations with their
// modalities.
TEST_F(OngletMatieresGEP, TheSelectedGEPSubjectsFormations) {
  TMEFGEP* m = WinMEFGEP::Unite().Tampon();
  WinMEFGEP::InitialiserMEFGEP(*m);
  m->Matricule = "10010012";
  m->Code = "10010";
  m->Code2 = "012";
  ASSERT_TRUE(WinMEFGEP::InsererMEFGEPCourant());
  const std::uint32_t mef = WinMEFGEP::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef, 2));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef, 4));
  Entrer();
  EXPECT_TRUE(fiche_->MEFs().empty());
  fiche_->ListeMatiereGEP->ListeInterne()->SelectionnerLigneSeule({0, 2});  // MATHS, after 0201
  QApplication::processEvents();
  ASSERT_EQ(fiche_->MEFs().size(), 1u);
  EXPECT_EQ(fiche_->MEFs()[0].Code, "10010");
  EXPECT_EQ(WinAffListeMatiereGEP::TexteModalites(fiche_->MEFs()[0].Modalites), "O, N");
}

// With a second establishment its choice is offered; choosing it shows its
// imported subjects, and the subjects of the base by their links there.
TEST_F(OngletMatieresGEP, TheEstablishmentChosenChangesWhatIsShown) {
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
  ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
  const std::uint32_t second = E::NumeroEtablissementCourant();
  ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690002B"));
  Entrer();
  EXPECT_TRUE(liste_->Panneaux->PanelEtablissement->isVisibleTo(liste_->Panneaux->PanelFenetre));
  ASSERT_EQ(liste_->Panneaux->ComboEtablissement->count(), 2);
  EXPECT_EQ(liste_->Panneaux->ComboEtablissement->currentIndex(), 0);
  liste_->Panneaux->ComboEtablissement->setCurrentIndex(1);
  QApplication::processEvents();
  auto* gep = TFicheListeGepMatiere::GroupeGEP();
  ASSERT_NE(gep, nullptr);
  EXPECT_EQ(gep->EtablissementGEP, second);
  EXPECT_TRUE(fiche_->MatieresGEP().empty());
  EXPECT_TRUE(CelluleBlanche("ColMatiereCodeMatiereGEP", ma_));
}

// In consultation nothing can be changed: the buttons stay disabled with a
// subject selected and the list refuses every modification.
TEST_F(OngletMatieresGEP, ConsultationChangesNothing) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Entrer();
  Selectionner(fr_);
  EXPECT_FALSE(liste_->BtnCorrespondance->isEnabled());
  EXPECT_FALSE(liste_->BtnAjouter->isEnabled());
  EXPECT_FALSE(liste_->BtnRemplacer->isEnabled());
  TZemCustomList& l = *liste_->ListeGEPMatiere->ListeInterne();
  ASSERT_TRUE(l.SurRequeteModification);
  EXPECT_FALSE(l.SurRequeteModification(l, {3, Ligne(fr_)}));
  liste_->BtnCorrespondance->click();  // disabled: no chooser opens
  EXPECT_FALSE(RM::AllerALaRelationMatiereMatiereGEP(fr_, francais_));
}

// Opening the work group before any import is refused: the tab is not shown.
TEST_F(OngletMatieresGEP, NoTabBeforeAnyImport) {
  ASSERT_TRUE(E::ModifierDateFichiersGEPEtablissement(etab_, 0));
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "MAT", "LISTE"));
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(groupes_->AfficherAffichage(*a, 0));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(groupes_->FicheAffichageCourante(), nullptr);
}

// Each list window of the work group writes the default widths of its
// columns for every display size into the column table when it defines
// them, over what the table held.
TEST_F(OngletMatieresGEP, EachTabWritesItsDefaultWidthsIntoTheColumnTable) {
  using TLargeurs = std::array<std::int32_t, 10>;
  struct Cas {
    const char* onglet;
    std::uint8_t genre;
    const char* colonne;
    TLargeurs largeurs;
  };
  const Cas cas[] = {
      {"MAT",
       WinColon::GenreDuType(WinColon::TTypeListe::Matieres),
       "ColMatiereLibelleGep",
       {65, 75, 120, 170, 217, 264, 341, 341, 341, 341}},
      {"PROF",
       WinColon::GenreDuType(WinColon::TTypeListe::Professeurs),
       "ColProfNomProfesseurGEP",
       {70, 85, 115, 150, 182, 214, 256, 256, 256, 256}},
      {"CLA",
       WinColon::GenreDuType(WinColon::TTypeListe::Classes),
       "ColClasseNomDivisionGEP",
       {77, 77, 127, 180, 231, 240, 334, 334, 334, 334}},
      {"GROUPE",
       WinColon::GenreDuType(WinColon::TTypeListe::Groupes),
       "ColGroupeNomGroupeGEP",
       {115, 115, 190, 270, 347, 360, 501, 501, 501, 501}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.onglet);
    if (TColonneListe* avant = WinColon::ChercherColonne(NumeroGroupe::GEP, c.genre, c.colonne))
      std::fill(std::begin(avant->Largeurs), std::end(avant->Largeurs), 7);
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", c.onglet, "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    const TColonneListe* apres = WinColon::ChercherColonne(NumeroGroupe::GEP, c.genre, c.colonne);
    ASSERT_NE(apres, nullptr);
    TLargeurs lues{};
    std::copy(std::begin(apres->Largeurs), std::end(apres->Largeurs), lues.begin());
    EXPECT_EQ(lues, c.largeurs);
    groupes_->QuitterAffichage();
  }
}

// The extraction caption gives the subjects shown and the subjects of the
// base; a subject added from a GEP subject counts at once.
TEST_F(OngletMatieresGEP, TheExtractionCaptionCountsTheSubjects) {
  Entrer();
  const auto attendu = [] {
    return std::to_string(M::NombreMatieresExtraites()) + " / " +
           std::to_string(WinMatiere::NombreDeMatieres() - 1);
  };
  TInfosLibelle* legende = liste_->ListeGEPMatiere->GetLibelleExtraction();
  ASSERT_NE(legende, nullptr);
  EXPECT_EQ(legende->Caption(), attendu());
  const std::uint32_t avant = WinMatiere::NombreDeMatieres();
  SurFenetreModale([&](QWidget* f) {
    auto* sel = qobject_cast<TXeSelec*>(f);
    ASSERT_NE(sel, nullptr);
    sel->EcrireSelection({0});
    sel->BoutonValiderClick();
  });
  liste_->BtnAjouter->click();
  ASSERT_EQ(WinMatiere::NombreDeMatieres(), avant + 1);
  EXPECT_EQ(legende->Caption(), attendu());
}

// A refresh of the display refreshes the list beside it: a subject made
// meanwhile gets its row.
TEST_F(OngletMatieresGEP, TheDisplaysRefreshReachesTheList) {
  Entrer();
  const int avant = liste_->ListeGEPMatiere->ListeInterne()->RowCount();
  const std::uint32_t zz = Matiere("ZZ");
  ASSERT_NE(zz, 0u);
  ASSERT_TRUE(M::DefinirMatiereExtraiteDe(zz, true));
  fiche_->Actualiser(0);
  EXPECT_EQ(liste_->ListeGEPMatiere->ListeInterne()->RowCount(), avant + 1);
}

// ---- The teachers tab

class OngletProfesseursGEP : public OngletMatieresGEP {
 protected:
  void SetUp() override {
    OngletMatieresGEP::SetUp();
    dupontGEP_ = ProfesseurGEP("DUPONT");
    martinGEP_ = ProfesseurGEP("MARTIN");
    dupont_ = Professeur("Dupont");
    martin_ = Professeur("Martin");
    durand_ = Professeur("Durand");
    ASSERT_TRUE(RP::CreerRelationProfesseurProfesseurGEP(dupont_, dupontGEP_, "DUPONT"));
    // Durand is linked in another establishment only.
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissement(etab_, "0690001A"));
    ASSERT_TRUE(E::CreerEtablissement(E::RangSupplementaire));
    autre_ = E::NumeroEtablissementCourant();
    ASSERT_TRUE(E::ModifierNumeroRNEEtablissementCourant("0690002B"));
    TProfesseurGEP* p = WinProfesseurGEP::Unite().Tampon();
    WinProfesseurGEP::InitialiserProfesseurGEP(*p);
    p->NumeroIndividu = "DURAND";
    p->Nom = "DURAND";
    p->Etablissement = autre_;
    ASSERT_TRUE(WinProfesseurGEP::InsererProfesseurGEPCourant());
    ASSERT_TRUE(RP::CreerRelationProfesseurProfesseurGEP(
        durand_, WinProfesseurGEP::Unite().NumeroCourant(), "DURAND"));
  }
  void EntrerProfesseurs() {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "PROF", "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    QApplication::processEvents();
    profs_ = dynamic_cast<TFicheListeGEPProfesseurs*>(groupes_->Composition()->Liste.get());
    affProfs_ = dynamic_cast<TFicheAffListeProfesseurGEP*>(groupes_->FicheAffichageCourante());
    ASSERT_NE(profs_, nullptr);
    ASSERT_NE(affProfs_, nullptr);
  }
  int LigneProf(std::uint32_t professeur) const {
    const auto* lignes = profs_->Lignes();
    EXPECT_NE(lignes, nullptr);
    const int rang = lignes ? static_cast<int>(lignes->RangDe(professeur)) : 0;
    EXPECT_GT(rang, 0);
    return rang + 1;  // two title rows
  }
  bool CelluleProfBlanche(const char* colonne, std::uint32_t professeur) {
    TZemCustomList& l = *profs_->Panneaux->Liste->ListeInterne();
    int x = -1;
    for (int c = 0; c < l.ColCount(); ++c)
      if (profs_->Panneaux->Liste->NomColonneAffichee(c + 1) == colonne) x = c;
    EXPECT_GE(x, 0) << colonne;
    const QRect r = l.CellRect(x, LigneProf(professeur)).adjusted(1, 1, -1, -1);
    const QImage image = l.viewport()->grab().toImage();
    for (int i = r.left(); i <= r.right(); ++i)
      for (int j = r.top(); j <= r.bottom(); ++j)
        if (image.pixelColor(i, j) != QColor(Qt::white)) return false;
    return !r.isEmpty();
  }
  TFicheListeGEPProfesseurs* profs_ = nullptr;
  TFicheAffListeProfesseurGEP* affProfs_ = nullptr;
  std::uint32_t dupontGEP_ = 0, martinGEP_ = 0, dupont_ = 0, martin_ = 0, durand_ = 0, autre_ = 0;
};

// Each teacher beside its GEP teacher in the establishment shown: one
// linked only in another establishment shows white empty cells, as one
// never linked; the display lists the establishment's GEP teachers.
TEST_F(OngletProfesseursGEP, EachTeacherBesideItsGEPTeacherOfTheEstablishmentShown) {
  EntrerProfesseurs();
  EXPECT_FALSE(CelluleProfBlanche("ColProfNomProfesseurGEP", dupont_));
  EXPECT_TRUE(CelluleProfBlanche("ColProfNomProfesseurGEP", martin_));
  EXPECT_TRUE(CelluleProfBlanche("ColProfNomProfesseurGEP", durand_));
  EXPECT_TRUE(CelluleProfBlanche("ColProfPrenomProfesseurGEP", durand_));
  EXPECT_EQ(affProfs_->ProfesseursGEP(), (std::vector<std::uint32_t>{dupontGEP_, martinGEP_}));
  // The extraction caption: the teachers shown and those of the base.
  TInfosLibelle* legende = profs_->Panneaux->Liste->GetLibelleExtraction();
  ASSERT_NE(legende, nullptr);
  EXPECT_EQ(legende->Caption(), "3 / 3");
  // The other establishment chosen: Durand's link shows, Dupont's goes.
  profs_->Panneaux->ComboEtablissement->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_FALSE(CelluleProfBlanche("ColProfNomProfesseurGEP", durand_));
  EXPECT_TRUE(CelluleProfBlanche("ColProfNomProfesseurGEP", dupont_));
  EXPECT_EQ(affProfs_->ProfesseursGEP().size(), 1u);
}

// The correspondence button is enabled for one teacher selected alone, its
// caption saying whether it changes a link; two rows selected disable it;
// consultation disables it.
TEST_F(OngletProfesseursGEP, OneRowSelectedAloneEnablesTheButton) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> selection;
    bool consultation;
    bool actif;
    const char* texte;
  };
  const Cas cas[] = {
      {"none", {}, false, false, nullptr},
      {"linked", {dupont_}, false, true, "Modifier la correspondance avec un professeur GEP"},
      {"unlinked", {martin_}, false, true, "Mettre en correspondance avec un professeur GEP"},
      {"two rows", {dupont_, martin_}, false, false, nullptr},
      {"consultation", {martin_}, true, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    EntrerProfesseurs();
    TXeSkinListe& l = *profs_->Panneaux->Liste;
    l.ViderSelection();
    for (const std::uint32_t p : c.selection) l.SelectionnerLigne(LigneProf(p) - 1);
    profs_->ListeGEPProfesseursSurAfficherInfos();
    EXPECT_EQ(profs_->BtnCorrespondance->isEnabled(), c.actif);
    if (c.texte) {
      EXPECT_EQ(Texte(profs_->BtnCorrespondance), c.texte);
    }
    groupes_->QuitterAffichage();
  }
}

// The button links the teacher selected to the GEP teacher chosen.
TEST_F(OngletProfesseursGEP, TheButtonLinksTheTeacherChosen) {
  EntrerProfesseurs();
  TXeSkinListe& l = *profs_->Panneaux->Liste;
  l.ViderSelection();
  l.SelectionnerLigne(LigneProf(martin_) - 1);
  profs_->ListeGEPProfesseursSurAfficherInfos();
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    auto* s = qobject_cast<TXeSelec*>(f);
    auto* cadre = f->findChild<TFrameDecoCorrespondanceGEP*>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    int ligne = -1;
    for (int r = 0; r < cadre->Selection().NombreLignes(); ++r)
      if (cadre->Selection().TexteCellule(0, r) == "MARTIN") ligne = r;
    ASSERT_GE(ligne, 0);
    vu = true;
    s->EcrireSelection({ligne});
    s->BoutonValiderClick();
  });
  profs_->BtnCorrespondance->click();
  EXPECT_TRUE(vu);
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(martin_, etab_), martinGEP_);
  QApplication::processEvents();
  EXPECT_FALSE(CelluleProfBlanche("ColProfNomProfesseurGEP", martin_));
}

// After a link made through the button the rows are built and sorted again
// only when the list is sorted by the GEP teachers, whose keys the link
// changed; sorted otherwise, the cells alone are drawn again.
TEST_F(OngletProfesseursGEP, TheButtonSortsAgainOnlyWhenSortedByTheGEPTeachers) {
  const std::uint8_t avant = WinTri::Etat().Reglages.Professeurs[0];
  for (const bool parGEP : {false, true}) {
    SCOPED_TRACE(parGEP);
    // Dupont linked to his GEP teacher, as at the start.
    if (RP::ProfesseurGEPDeProfesseur(dupont_, etab_) == 0) {
      ASSERT_TRUE(RP::CreerRelationProfesseurProfesseurGEP(dupont_, dupontGEP_, "DUPONT"));
    }
    EntrerProfesseurs();
    TXeSkinListe& l = *profs_->Panneaux->Liste;
    l.SetColonneTri(1, parGEP ? "ColProfNomProfesseurGEP" : "ColProfNomEtPrenom");
    const bool dupontAvant = LigneProf(dupont_) < LigneProf(martin_);
    const std::uint64_t construites = profs_->Lignes()->LignesConstruites();
    l.ViderSelection();
    l.SelectionnerLigne(LigneProf(martin_) - 1);
    profs_->ListeGEPProfesseursSurAfficherInfos();
    // Martin takes Dupont's GEP teacher, which Dupont leaves.
    SurFenetreModale([&](QWidget* f) {
      auto* sel = qobject_cast<TXeSelec*>(f);
      auto* cadre = f->findChild<TFrameDecoCorrespondanceGEP*>();
      ASSERT_NE(sel, nullptr);
      ASSERT_NE(cadre, nullptr);
      for (int r = 0; r < cadre->Selection().NombreLignes(); ++r)
        if (cadre->Selection().TexteCellule(0, r) == "DUPONT") sel->EcrireSelection({r});
      sel->BoutonValiderClick();
    });
    profs_->BtnCorrespondance->click();
    ASSERT_EQ(RP::ProfesseurGEPDeProfesseur(martin_, etab_), dupontGEP_);
    // Sorted by the GEP teachers, every row is built again for its new key.
    EXPECT_EQ(profs_->Lignes()->LignesConstruites() > construites, parGEP);
    if (!parGEP) {
      EXPECT_EQ(LigneProf(dupont_) < LigneProf(martin_), dupontAvant);
    }
    EXPECT_FALSE(CelluleProfBlanche("ColProfNomProfesseurGEP", martin_));
    EXPECT_TRUE(CelluleProfBlanche("ColProfNomProfesseurGEP", dupont_));
    groupes_->QuitterAffichage();
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(martin_));
    WinGEP::SupprimerCorrespondanceProfesseur(etab_);
  }
  WinTri::Etat().Reglages.Professeurs[0] = avant;
}

// A click on the separator puts back the sort column kept, which it never
// becomes.
TEST_F(OngletProfesseursGEP, TheSeparatorKeepsTheSortColumn) {
  const std::uint8_t avant = WinTri::Etat().Reglages.Professeurs[0];
  EntrerProfesseurs();
  TXeSkinListe& l = *profs_->Panneaux->Liste;
  l.SetColonneTri(1, "ColProfNomProfesseurGEP");
  const std::uint8_t gardee = WinTri::Etat().Reglages.Professeurs[0];
  EXPECT_EQ(gardee, WinColon::IndiceColonneProfesseur("ColProfNomProfesseurGEP"));
  l.SetColonneTri(1, "ColProfSeparateur");
  EXPECT_EQ(l.GetColonneTri(1), "ColProfNomProfesseurGEP");
  EXPECT_EQ(WinTri::Etat().Reglages.Professeurs[0], gardee);
  // Shown again, the list keeps it.
  groupes_->QuitterAffichage();
  EntrerProfesseurs();
  EXPECT_EQ(profs_->Panneaux->Liste->GetColonneTri(1), "ColProfNomProfesseurGEP");
  WinTri::Etat().Reglages.Professeurs[0] = avant;
}

// ---- The classes tab

// Whether a cell of a correspondence list, drawn, holds only white pixels.
bool CelluleBlancheDe(TXeSkinListe& liste, const char* colonne, int ligne) {
  TZemCustomList& l = *liste.ListeInterne();
  int x = -1;
  for (int c = 0; c < l.ColCount(); ++c)
    if (liste.NomColonneAffichee(c + 1) == colonne) x = c;
  EXPECT_GE(x, 0) << colonne;
  const QRect r = l.CellRect(x, ligne).adjusted(1, 1, -1, -1);
  const QImage image = l.viewport()->grab().toImage();
  for (int i = r.left(); i <= r.right(); ++i)
    for (int j = r.top(); j <= r.bottom(); ++j)
      if (image.pixelColor(i, j) != QColor(Qt::white)) return false;
  return !r.isEmpty();
}

class OngletClassesGEP : public OngletMatieresGEP {
 protected:
  void SetUp() override {
    OngletMatieresGEP::SetUp();
    d5B_ = Division("5B", false);
    partie_ = Division("6A ANG", true);
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6A_, partie_));
    LierClasse(e_.c6A, d6A_);
    ASSERT_TRUE(WinAffClasse::DefinirExtractionClasseDe(e_.c6A, true));
    ASSERT_TRUE(WinAffClasse::DefinirExtractionClasseDe(e_.c5B, true));
  }
  void EntrerClasses() {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "CLA", "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    QApplication::processEvents();
    classes_ = dynamic_cast<TFicheListeGEPClasses*>(groupes_->Composition()->Liste.get());
    affClasses_ = dynamic_cast<TFicheAffListeClasseGEP*>(groupes_->FicheAffichageCourante());
    ASSERT_NE(classes_, nullptr);
    ASSERT_NE(affClasses_, nullptr);
  }
  int LigneClasse(std::uint32_t classe) const {
    const auto* lignes = classes_->Lignes();
    EXPECT_NE(lignes, nullptr);
    const int rang = lignes ? static_cast<int>(lignes->RangDeElement(classe)) : 0;
    EXPECT_GT(rang, 0);
    return rang + 1;  // two title rows
  }
  bool CelluleClasseBlanche(std::uint32_t classe) {
    return CelluleBlancheDe(*classes_->Panneaux->Liste, "ColClasseNomDivisionGEP",
                            LigneClasse(classe));
  }
  // A formation of the division, whose subjects are taught there by these
  // modalities.
  std::uint32_t FormationDe(std::uint32_t division, const char* matricule,
                            const std::vector<std::pair<std::uint32_t, std::uint8_t>>& matieres) {
    const std::uint32_t mef = ArticleMEFGEP(matricule);
    EXPECT_NE(mef, 0u);
    EXPECT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(division, mef));
    for (const auto& m : matieres)
      EXPECT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(m.first, mef, m.second));
    return mef;
  }
  TFicheListeGEPClasses* classes_ = nullptr;
  TFicheAffListeClasseGEP* affClasses_ = nullptr;
  std::uint32_t d5B_ = 0, partie_ = 0;
};

// Each class beside the division it stands for, a white empty cell when
// none; the display lists the divisions, never a part; the extraction
// caption counts the classes shown.
TEST_F(OngletClassesGEP, EachClassBesideItsDivision) {
  EntrerClasses();
  EXPECT_FALSE(CelluleClasseBlanche(e_.c6A));
  EXPECT_TRUE(CelluleClasseBlanche(e_.c5B));
  EXPECT_EQ(affClasses_->DivisionsGEP(), (std::vector<std::uint32_t>{d5B_, d6A_}));
  TInfosLibelle* legende = classes_->Panneaux->Liste->GetLibelleExtraction();
  ASSERT_NE(legende, nullptr);
  EXPECT_EQ(legende->Caption(), "2 / 2");
}

// The division selected shows the subjects of its formations, one row per
// subject in code order, its modalities in every formation gathered; a
// division without formation shows none.
TEST_F(OngletClassesGEP, TheSelectedDivisionsSubjects) {
  FormationDe(d6A_, "10010012", {{maths_, 1}});
  FormationDe(d6A_, "10010013", {{maths_, 3}, {francais_, 2}});
  EntrerClasses();
  TZemCustomList& d = *affClasses_->ListeClasseGEP->ListeInterne();
  ASSERT_EQ(affClasses_->DivisionsGEP().size(), 2u);
  struct Cas {
    const char* nom;
    int ligne;
    std::vector<std::string> codes;
    std::vector<std::string> modalites;
    const char* titre;
  };
  const Cas cas[] = {
      {"6A", 2, {"0201", "0613"}, {"O", "S, F"}, "6A - Matières enseignées"},
      {"5B, without formation", 1, {}, {}, "5B - Matières enseignées"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    d.SelectionnerLigneSeule({0, c.ligne});
    QApplication::processEvents();
    std::vector<std::string> codes, modalites;
    for (const auto& m : affClasses_->Matieres()) {
      codes.push_back(m.Code);
      modalites.push_back(WinAffListeMatiereGEP::TexteModalites(m.Modalites));
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(modalites, c.modalites);
    EXPECT_EQ(affClasses_->TitreListeMEF->GetCaption(), c.titre);
  }
  EXPECT_EQ(WinAffListeClasseGEP::TexteMEFsDeDivision(d6A_), "012, 013");
  EXPECT_EQ(WinAffListeClasseGEP::TexteMEFsDeDivision(d5B_), "");
}

// The correspondence button: one class selected alone enables it, its
// caption telling whether it changes a link; two rows or consultation
// disable it.
TEST_F(OngletClassesGEP, OneClassSelectedAloneEnablesTheButton) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> selection;
    bool consultation;
    bool actif;
    const char* texte;
  };
  const Cas cas[] = {
      {"none", {}, false, false, nullptr},
      {"linked", {e_.c6A}, false, true, "Modifier la correspondance avec une division GEP"},
      {"unlinked", {e_.c5B}, false, true, "Mettre en correspondance avec une division GEP"},
      {"two rows", {e_.c6A, e_.c5B}, false, false, nullptr},
      {"consultation", {e_.c5B}, true, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    EntrerClasses();
    TXeSkinListe& l = *classes_->Panneaux->Liste;
    l.ViderSelection();
    for (const std::uint32_t k : c.selection) l.SelectionnerLigne(LigneClasse(k) - 1);
    classes_->ListeGEPClassesSurAfficherInfos();
    EXPECT_EQ(classes_->BtnCorrespondance->isEnabled(), c.actif);
    if (c.texte) {
      EXPECT_EQ(Texte(classes_->BtnCorrespondance), c.texte);
    }
    if (c.consultation) {
      TZemCustomList& li = *l.ListeInterne();
      ASSERT_TRUE(li.SurRequeteModification);
      EXPECT_FALSE(li.SurRequeteModification(li, {2, LigneClasse(e_.c5B)}));
    }
    groupes_->QuitterAffichage();
  }
}

// Only the GEP cell is entered, and only in a base open for changes: the
// class's name is changed in the classes' own list, never beside its
// division.
TEST_F(OngletClassesGEP, OnlyTheGEPCellIsEntered) {
  struct Cas {
    const char* colonne;
    bool consultation;
    bool editable;
  };
  const Cas cas[] = {
      {"ColClasseNom", false, false},
      {"ColClassesSeparateur", false, false},
      {"ColClasseNomDivisionGEP", false, true},
      {"ColClasseNom", true, false},
      {"ColClasseNomDivisionGEP", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.colonne) + (c.consultation ? ", consultation" : ""));
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    EntrerClasses();
    const TXeSkinListe& l = *classes_->Panneaux->Liste;
    ASSERT_GT(l.NumeroColonne(c.colonne), 0);
    EXPECT_EQ(l.ColonneEditableParNom(c.colonne), c.editable);
    groupes_->QuitterAffichage();
  }
}

// The button links the class selected to the division chosen, whose cell
// then shows it.
TEST_F(OngletClassesGEP, TheButtonLinksTheDivisionChosen) {
  EntrerClasses();
  TXeSkinListe& l = *classes_->Panneaux->Liste;
  l.ViderSelection();
  l.SelectionnerLigne(LigneClasse(e_.c5B) - 1);
  classes_->ListeGEPClassesSurAfficherInfos();
  bool vu = false;
  SurFenetreModale([&](QWidget* f) {
    auto* s = qobject_cast<TXeSelec*>(f);
    auto* cadre = f->findChild<TFrameDecoCorrespondanceGEP*>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    int ligne = -1;
    for (int r = 0; r < cadre->Selection().NombreLignes(); ++r)
      if (cadre->Selection().TexteCellule(0, r) == "5B") ligne = r;
    ASSERT_GE(ligne, 0);
    vu = true;
    s->EcrireSelection({ligne});
    s->BoutonValiderClick();
  });
  classes_->BtnCorrespondance->click();
  EXPECT_TRUE(vu);
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c5B, &TClasse::DivisionGEP), d5B_);
  QApplication::processEvents();
  EXPECT_FALSE(CelluleClasseBlanche(e_.c5B));
  EXPECT_EQ(Texte(classes_->BtnCorrespondance), "Modifier la correspondance avec une division GEP");
}

// ---- The groups tab

// The school's classes linked to their divisions; the GEP group EURO of 5B
// and the part 6A ANG (12 students), as Euro is made of 5B and Anglais; the
// GEP group LATIN of 6A, which no group stands for yet.
class OngletGroupesGEP : public OngletMatieresGEP {
 protected:
  void SetUp() override {
    OngletMatieresGEP::SetUp();
    d5B_ = Division("5B", false);
    ang_ = Division("6A ANG", true);
    WinDivisionGEP::Unite().Modifier(ang_, WinDivisionGEP::ChampEffectif, std::int32_t{12});
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6A_, ang_));
    LierClasse(e_.c6A, d6A_);
    LierClasse(e_.c5B, d5B_);
    euroGEP_ = GroupeGEPDe("EURO", {ang_, d5B_});
    latinGEP_ = GroupeGEPDe("LATIN", {d6A_});
    for (const std::uint32_t g : {e_.euro, e_.soutien})
      ASSERT_TRUE(WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true));
  }
  std::uint32_t GroupeGEPDe(const char* nom, const std::vector<std::uint32_t>& divisions) {
    const std::uint32_t g = GroupeGEP(nom);
    for (const std::uint32_t d : divisions)
      EXPECT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, g, d));
    return g;
  }
  void EntrerGroupes() {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "GROUPE", "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    QApplication::processEvents();
    liste_g_ = dynamic_cast<TFicheListeGEPGroupes*>(groupes_->Composition()->Liste.get());
    aff_g_ = dynamic_cast<TFicheAffListeGroupeGEP*>(groupes_->FicheAffichageCourante());
    ASSERT_NE(liste_g_, nullptr);
    ASSERT_NE(aff_g_, nullptr);
  }
  int LigneGroupe(std::uint32_t groupe) const {
    const int rang = static_cast<int>(liste_g_->Lignes().RangDe(groupe));
    EXPECT_GT(rang, 0);
    return rang + 1;  // two title rows
  }
  void SelectionnerGroupes(const std::vector<std::uint32_t>& groupes) {
    TXeSkinListe& l = *liste_g_->Panneaux->Liste;
    l.ViderSelection();
    for (const std::uint32_t g : groupes) l.SelectionnerLigne(LigneGroupe(g) - 1);
    l.ListeInterne()->SurSelection(*l.ListeInterne());
  }
  TFicheListeGEPGroupes* liste_g_ = nullptr;
  TFicheAffListeGroupeGEP* aff_g_ = nullptr;
  std::uint32_t d5B_ = 0, ang_ = 0, euroGEP_ = 0, latinGEP_ = 0;
};

// Each group beside the GEP group it stands for; the display lists each GEP
// group in name order followed by its divisions, whole ones before parts, a
// part by its head count and its division; its caption counts the groups.
TEST_F(OngletGroupesGEP, EachGroupBesideItsGEPGroupAndTheGEPGroupsWithTheirDivisions) {
  LierGroupe(e_.euro, euroGEP_);
  EntrerGroupes();
  EXPECT_TRUE(ListeGroupes::CorrespondanceGEPAffichee);
  EXPECT_FALSE(
      CelluleBlancheDe(*liste_g_->Panneaux->Liste, "ColGroupeNomGroupeGEP", LigneGroupe(e_.euro)));
  EXPECT_TRUE(CelluleBlancheDe(*liste_g_->Panneaux->Liste, "ColGroupeNomGroupeGEP",
                               LigneGroupe(e_.soutien)));
  std::vector<std::string> textes;
  for (const auto& l : aff_g_->Lignes()) textes.push_back(WinAffListeGroupeGEP::TexteLigne(l));
  EXPECT_EQ(textes,
            (std::vector<std::string>{"EURO", "5B", "      12 élèves de 6A", "LATIN", "6A"}));
  EXPECT_EQ(aff_g_->ListeGroupeGEP->ListeInterne()->RowCount(), 6);  // one title row
  TInfosLibelle* legende = aff_g_->ListeGroupeGEP->GetLibelleExtraction();
  ASSERT_NE(legende, nullptr);
  EXPECT_EQ(legende->Caption(), "2");
  groupes_->QuitterAffichage();
  EXPECT_FALSE(ListeGroupes::CorrespondanceGEPAffichee);
}

// The correspondence button: one group row alone outside consultation; its
// caption tells whether the group is linked already.
TEST_F(OngletGroupesGEP, OneGroupSelectedAloneEnablesTheButton) {
  LierGroupe(e_.euro, euroGEP_);
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> selection;
    bool composante;  // the first component's row under the group selected
    bool consultation;
    bool actif;
    const char* texte;
  };
  const Cas cas[] = {
      {"none", {}, false, false, false, nullptr},
      {"linked", {e_.euro}, false, false, true, "Modifier la correspondance avec un groupe GEP"},
      {"unlinked", {e_.soutien}, false, false, true, "Mettre en correspondance avec un groupe GEP"},
      {"two rows", {e_.euro, e_.soutien}, false, false, false, nullptr},
      {"a component's row", {e_.euro}, true, false, false, nullptr},
      {"consultation", {e_.soutien}, false, true, false, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinFichier::ModeAccesBase =
        c.consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    FicListeGroupe::ComposantesDeployees = c.composante;
    EntrerGroupes();
    if (c.composante) {
      TXeSkinListe& l = *liste_g_->Panneaux->Liste;
      l.ViderSelection();
      const int rang = LigneGroupe(c.selection[0]) - 1 + 1;  // the row under the group's
      ASSERT_NE(liste_g_->Lignes().Lignes()[static_cast<std::size_t>(rang - 1)].Genre, 0);
      l.SelectionnerLigne(rang);
      l.ListeInterne()->SurSelection(*l.ListeInterne());
    } else {
      SelectionnerGroupes(c.selection);
    }
    EXPECT_EQ(liste_g_->BtnCorrespondance->isEnabled(), c.actif);
    EXPECT_TRUE(liste_g_->BtnCorrespondanceAuto->isEnabled());
    if (c.texte) {
      EXPECT_EQ(Texte(liste_g_->BtnCorrespondance), c.texte);
    }
    groupes_->QuitterAffichage();
  }
  FicListeGroupe::ComposantesDeployees = false;
}

// The automatic correspondence links a group without link to the GEP group
// of its name it matches.
TEST_F(OngletGroupesGEP, TheAutomaticCorrespondenceLinksGroupsOfTheSameName) {
  ASSERT_TRUE(WinGroupe::CreerGroupe("LATIN"));
  const std::uint32_t latin = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(latin, e_.c6A, 2));
  ASSERT_TRUE(WinAffPartieDeClasse::ModifierEstExtraitGroupe(latin, true));
  EntrerGroupes();
  liste_g_->BtnCorrespondanceAuto->click();
  EXPECT_EQ(WinGroupe::Unite().Valeur(latin, &TGroupe::GroupeGEP), latinGEP_);
  EXPECT_EQ(WinGroupe::Unite().Valeur(e_.soutien, &TGroupe::GroupeGEP), 0u);
  QApplication::processEvents();
  EXPECT_FALSE(
      CelluleBlancheDe(*liste_g_->Panneaux->Liste, "ColGroupeNomGroupeGEP", LigneGroupe(latin)));
}

// The assignment of the GEP students: told when no group has a GEP group;
// otherwise the choice among the groups selected, extracted or all that
// have one, each offered when it holds any, the first offered checked.
TEST_F(OngletGroupesGEP, TheAssignmentOffersTheListsThatHoldLinkedGroups) {
  struct Cas {
    const char* nom;
    bool lier;
    bool extraire;
    std::vector<std::uint32_t> selection;
    std::vector<bool> actifs;  // empty: the message and no dialog
    const char* coche;
  };
  const Cas cas[] = {
      {"no link", false, true, {e_.euro}, {}, nullptr},
      {"linked, neither selected nor extracted", true, false, {}, {false, false, true}, "2"},
      {"linked and extracted", true, true, {}, {false, true, true}, "1"},
      {"linked and selected", true, true, {e_.euro}, {true, true, true}, "0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
    ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(c.lier ? euroGEP_ : 0));
    ASSERT_TRUE(WinAffPartieDeClasse::ModifierEstExtraitGroupe(e_.euro, c.extraire));
    EntrerGroupes();
    SelectionnerGroupes(c.selection);
    ReponsesScriptees reponses;
    if (c.actifs.empty()) reponses.Repondre(mrOk);
    bool dialogue = false;
    std::vector<bool> actifs;
    std::string coche;
    // Only where a dialog comes: a handler left waiting would answer the
    // next case's.
    if (!c.actifs.empty())
      SurFenetreModale([&](QWidget* f) {
        auto* d = dynamic_cast<TXeConfirmationNCheckBox*>(f);
        ASSERT_NE(d, nullptr);
        dialogue = true;
        for (const char* n : {"0", "1", "2"}) {
          actifs.push_back(d->EstActif(n));
          if (d->EstCochee(n)) coche = n;
        }
        d->Bouton(XeBNo)->click();
      });
    liste_g_->AffecterElevesGEP();
    EXPECT_EQ(dialogue, !c.actifs.empty());
    if (c.actifs.empty()) {
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
                "Aucun groupe n'est en correspondance avec un groupe GEP.");
    } else {
      EXPECT_EQ(actifs, c.actifs);
      EXPECT_EQ(coche, c.coche);
    }
    groupes_->QuitterAffichage();
  }
}

// The students' commands show only where GEP groups have students, and are
// disabled in consultation.
TEST_F(OngletGroupesGEP, TheStudentsCommandsFollowTheGEPStudents) {
  EntrerGroupes();
  EXPECT_TRUE(liste_g_->BtnAffecterEleves->isHidden());
  EXPECT_TRUE(liste_g_->CheckOptionAffecterEleves->isHidden());
  groupes_->QuitterAffichage();
  TEleveGEP* eg = WinEleveGEP::Unite().Tampon();
  WinEleveGEP::InitialiserEleveGEP(*eg);
  eg->Nom = "ELEVE";
  ASSERT_TRUE(WinEleveGEP::InsererEleveGEPCourant());
  ASSERT_TRUE(WinRelationGroupeEleveGEP::CreerRelationGroupeEleveGEP(
      WinEleveGEP::Unite().NumeroCourant(), euroGEP_));
  for (const bool consultation : {false, true}) {
    SCOPED_TRACE(consultation);
    WinFichier::ModeAccesBase =
        consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    EntrerGroupes();
    EXPECT_FALSE(liste_g_->BtnAffecterEleves->isHidden());
    EXPECT_FALSE(liste_g_->CheckOptionAffecterEleves->isHidden());
    EXPECT_EQ(liste_g_->BtnAffecterEleves->isEnabled(), !consultation);
    groupes_->QuitterAffichage();
  }
}

// ---- The services tab

// Two disciplines, Durand's two services in the first and Martin's in the
// second; the imported year of 37 weeks, its alternation "H" too, against
// the base's 36.
class OngletServicesGEP : public OngletMatieresGEP {
 protected:
  void SetUp() override {
    OngletMatieresGEP::SetUp();
    const std::uint32_t lettres = DisciplineGEP("L1300"), sciences = DisciplineGEP("L1500");
    const std::uint32_t durand = ProfesseurGEP("DURAND"), martin = ProfesseurGEP("MARTIN");
    ASSERT_NE(ServiceDe("S1", durand, lettres, 4), 0u);
    ASSERT_NE(ServiceDe("S2", durand, lettres, 6), 0u);
    ASSERT_NE(ServiceDe("S3", martin, sciences, 8), 0u);
    TConstanteGEP* k = WinConstanteGEP::Unite().Tampon();
    WinConstanteGEP::InitialiserConstanteGEP(*k);
    k->NombreSemaines = 37;
    ASSERT_TRUE(WinConstanteGEP::InsererConstanteGEPCourante());
    TAlternanceGEP* a = WinAlternanceGEP::Unite().Tampon();
    WinAlternanceGEP::InitialiserAlternanceGEP(*a);
    a->Code = "H";
    a->NombreSemaines = 37;
    ASSERT_TRUE(WinAlternanceGEP::InsererAlternanceGEPCourante());
    h_ = WinAlternanceGEP::Unite().NumeroCourant();
  }
  void EntrerServices() {
    auto* a = dynamic_cast<TAffichageZEM*>(groupes_->AffichageParChemin("GEP", "SERV", "LISTE"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(groupes_->AfficherAffichage(*a, 0));
    QApplication::processEvents();
    services_ = dynamic_cast<TFicheAffListeServiceGep*>(groupes_->FicheAffichageCourante());
    ASSERT_NE(services_, nullptr);
  }
  // The rows shown: the text of their first two cells.
  std::vector<std::string> Montrees() const {
    std::vector<std::string> t;
    for (const auto* l : services_->Lignes().Visibles())
      t.push_back(WinAffListeServiceGEP::TexteCellule(*l, 1) + "|" +
                  WinAffListeServiceGEP::TexteCellule(*l, 2));
    return t;
  }
  TFicheAffListeServiceGep* services_ = nullptr;
  std::uint32_t h_ = 0;
};

// Entered at level 0, the display shows the disciplines' totals; a click on
// one shows its teachers' totals, a level button every service, and the
// level chosen stays for the next entry.
TEST_F(OngletServicesGEP, TheLevelsAndTheClicksShowTheRows) {
  EntrerServices();
  EXPECT_EQ(Montrees(), (std::vector<std::string>{"L1300|", "L1500|"}));
  EXPECT_EQ(services_->ListeServiceGEP->ListeInterne()->RowCount(), 3);
  services_->Cliquer(1);
  EXPECT_EQ(Montrees(), (std::vector<std::string>{"L1300|", "L1300|DURAND", "L1500|"}));
  services_->BtnGEPNivClick(3);
  EXPECT_EQ(Montrees(),
            (std::vector<std::string>{"L1300|", "L1300|DURAND", "L1300|DURAND", "L1300|DURAND",
                                      "L1500|", "L1500|MARTIN", "L1500|MARTIN"}));
  EXPECT_EQ(services_->ListeServiceGEP->ListeInterne()->RowCount(), 8);
  groupes_->QuitterAffichage();
  EntrerServices();
  EXPECT_EQ(services_->Lignes().NombreVisibles(), 7u);
  services_->BtnGEPNivClick(2);
  EXPECT_EQ(Montrees(),
            (std::vector<std::string>{"L1300|", "L1300|DURAND", "L1500|", "L1500|MARTIN"}));
}

// The imported weeks: red with the notice while they differ from the base's
// alternation weeks; an entry brought into 1 to 53 is written into the
// constants and the alternation "H", and shown.
TEST_F(OngletServicesGEP, TheWeeksEnteredAreWrittenAndShown) {
  EntrerServices();
  ASSERT_FALSE(services_->PanelSemainesGEP->isHidden());
  EXPECT_EQ(Texte(services_->PanelNbSemainesGEP), "37");
  EXPECT_FALSE(services_->LabelRougeSIDifferentAlternance->isHidden());
  EXPECT_EQ(services_->PanelNbSemainesGEP->palette().color(QPalette::ButtonText), QColor(Qt::red));
  struct Cas {
    std::int32_t saisi;
    const char* montre;
    bool rouge;
  };
  for (const Cas c : {Cas{60, "53", true}, Cas{0, "1", true}, Cas{36, "36", false}}) {
    SCOPED_TRACE(c.saisi);
    services_->ValiderNombreSemaines(c.saisi);
    EXPECT_EQ(Texte(services_->PanelNbSemainesGEP), c.montre);
    EXPECT_EQ(std::to_string(WinAlternanceGEP::Unite().Valeur(h_, &TAlternanceGEP::NombreSemaines)),
              c.montre);
    EXPECT_EQ(services_->LabelRougeSIDifferentAlternance->isHidden(), !c.rouge);
    EXPECT_EQ(services_->PanelNbSemainesGEP->palette().color(QPalette::ButtonText),
              QColor(c.rouge ? Qt::red : Qt::black));
  }
}

// In consultation the weeks cannot be changed.
TEST_F(OngletServicesGEP, ConsultationDisablesTheWeeks) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EntrerServices();
  EXPECT_FALSE(services_->PanelSemainesGEP->isEnabled());
  services_->ValiderNombreSemaines(30);
  EXPECT_EQ(WinAlternanceGEP::Unite().Valeur(h_, &TAlternanceGEP::NombreSemaines), 37);
}

}  // namespace
}  // namespace zem::tests::wingep
