// The import wizard on screen: the file chosen (text files only), the
// preview with its headers and its red cells, a column given a field or
// none, the count of missing mandatory fields that holds the import back,
// the import and its end message, the clipboard, and a small school brought
// in from six files. With ZEM_CAPTURES set to a folder, the wizard's
// pictures are saved there.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QBrush>
#include <QFont>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "ui/grids/CanevasEnregistreur.h"
#include "exchange/text/FicImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "framework/Format.h"
#include "model/UniteTable.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/controls/vclliste.h"

namespace zem::tests {
namespace {

// The wizard's positions of the kinds.
enum : int { PMatieres = 0, PProfesseurs, PGroupes, PClasses, PSalles, PCours, PMefs, PEleves };

class FicheImport : public SurNouvelleBase {
 protected:
  void SetUp() override {
    SurNouvelleBase::SetUp();
    pressePapier_ = VclImportExport::Services.TextePressePapier;
    WinImportExport::ParametresImportExport().SeparateurChamps = ';';
    reponses_.ReponseParDefaut(mrOk);
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier& d,
                                                 std::string& nom) {
      dialogues_.push_back(d);
      if (choix_.empty()) return false;
      nom = choix_;
      return true;
    };
  }
  void TearDown() override {
    WinFichier::Services.ChoisirFichier = nullptr;
    // The wizard's own reading of the clipboard, for the tests after this one.
    VclImportExport::Services.TextePressePapier = pressePapier_;
    SurNouvelleBase::TearDown();
  }
  // The wizard of a kind on a file of those bytes, shown.
  std::unique_ptr<TFicheImport> Ouvrir(int position, const std::string& octets,
                                       const std::string& nom = "import.txt") {
    choix_ = Fichier(octets, nom);
    auto f = std::make_unique<TFicheImport>(0);
    f->CBChoixDonnees->setCurrentIndex(position);
    EXPECT_TRUE(f->QueryFormShow());
    f->CBChoixDonnees->setCurrentIndex(position);
    f->FormShow();
    f->show();
    return f;
  }
  // The kind's columns: the import index of each column of the file.
  static void DonnerColonnes(int position, const std::vector<int>& colonnes) {
    const std::span<std::int16_t> ordre =
        WinImportExport::ColonnesDuGenre(WinImportExport::GenreDeLIndex(position));
    std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
    for (std::size_t c = 0; c < colonnes.size(); ++c)
      ordre[static_cast<std::size_t>(colonnes[c] - 1)] = static_cast<std::int16_t>(c + 1);
  }
  static std::string Entete(const TFicheImport& f, int colonne) { return f.TitreApercu(colonne); }
  // A cell of the preview (row and column from 0) painted on a recording
  // canvas: what it writes, in which colour and font, over which fill.
  static CanevasEnregistreur Peindre(const TFicheImport& f, int ligne, int colonne) {
    CanevasEnregistreur canevas;
    FicImpor::DessinerCellule(canevas, QRect(0, 0, 120, 16), Aspect(f, ligne, colonne), f.CouleurNonImportee());
    EXPECT_EQ(canevas.Textes.size(), 1u);
    return canevas;
  }
  static FicImpor::TAspectCellule Aspect(const TFicheImport& f, int ligne, int colonne) {
    return FicImpor::AspectCellule(static_cast<std::uint32_t>(ligne + 1), static_cast<std::uint32_t>(colonne + 1),
                                   f.ChampApercu(colonne + 1) == 0);
  }
  static std::string Texte(const TFicheImport& f, int ligne, int colonne) {
    return Peindre(f, ligne, colonne).Textes.at(0).Texte;
  }
  static QFont Police(const TFicheImport& f, int ligne, int colonne) {
    return Peindre(f, ligne, colonne).Textes.at(0).Police;
  }
  static std::string Bulle(const TFicheImport& f, int ligne, int colonne) { return Aspect(f, ligne, colonne).Bulle; }
  static QColor Couleur(const TFicheImport& f, int ligne, int colonne, int role) {
    const CanevasEnregistreur c = Peindre(f, ligne, colonne);
    if (role == Qt::BackgroundRole) return c.Remplissages.empty() ? QColor() : VersQColor(c.Remplissages[0].Couleur);
    return VersQColor(c.Textes.at(0).Couleur);
  }
  static int Lignes(const TFicheImport& f) { return f.LignesApercu(); }
  static int Colonnes(const TFicheImport& f) { return f.ColonnesApercu(); }
  static void Capturer(QWidget& w, const char* nom) {
    const char* dossier = std::getenv("ZEM_CAPTURES");
    if (dossier && *dossier) w.grab().save(VersQString(std::string(dossier) + "/" + nom + ".png"));
  }

  std::string choix_;
  std::vector<WinFichier::TDialogueFichier> dialogues_;
  std::function<std::string()> pressePapier_;
};

const char* const FichierCours =
    "Numero;Duree;Frequence;Professeur;Code;Matiere;Classes;Salles\n"
    "1;1;;DUPONT;MA;Maths;4A;S1\n"
    "2;;;MARTIN;FR;Français;LV2{4A;S2\n"
    "3;2;;DURAND;HG;Histoire;4B;S3\n";

TEST_F(FicheImport, TheFileIsChosenAmongTextFilesAndACancelShowsNothing) {
  choix_.clear();
  TFicheImport annulee(0);
  EXPECT_FALSE(annulee.QueryFormShow());
  ASSERT_EQ(dialogues_.size(), 1u);
  EXPECT_TRUE(dialogues_[0].Ouverture);
  EXPECT_EQ(dialogues_[0].Filtre, Traduction::Traduire("FicImporFichiersTexte"));
  EXPECT_EQ(dialogues_[0].Filtre.find("*.*"), std::string::npos);
  EXPECT_EQ(dialogues_[0].Filtre.find("DBF"), std::string::npos);
  const auto f = Ouvrir(PCours, FichierCours);
  EXPECT_EQ(DepuisQString(f->LabelNomFichier->text()), choix_);
  EXPECT_EQ(WinImportExport::ParametresImportExport().DossierImport.str(),
            choix_.substr(0, choix_.rfind('/')));
}

TEST_F(FicheImport, ThePreviewShowsTheFieldsOfTheColumnsAndTheCellsInError) {
  WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = 1;
  const auto f = Ouvrir(PCours, FichierCours);
  Capturer(*f, "import-cours-apercu");
  ASSERT_TRUE(f->AffListe->isVisible());
  EXPECT_EQ(Colonnes(*f), 8);
  // The first line is skipped: the three rows of courses.
  EXPECT_EQ(Lignes(*f), 3);
  EXPECT_EQ(Entete(*f, 2), "* " + WinImportExport::LibelleChamp(113, true));
  EXPECT_EQ(Entete(*f, 4), WinImportExport::LibelleChamp(115, true));
  // Row 2: an empty duration and malformed classes, which ignore the row.
  // What the import does with the cell in bold, over why.
  EXPECT_EQ(Bulle(*f, 1, 1),
            "<b>" + Traduction::Traduire("WinImportErreurLigneIgnoree") + "</b><br>" +
                Traduction::Traduire("FicImportErreurLigneIgnoreeClassesMalFormees"));
  EXPECT_NE(Couleur(*f, 1, 1, Qt::ForegroundRole), Couleur(*f, 0, 1, Qt::ForegroundRole));
  EXPECT_TRUE(Bulle(*f, 0, 1).empty());
  EXPECT_EQ(f->ChampsManquants(), 0);
  EXPECT_TRUE(f->LabelMessageErreur->text().isEmpty());
  EXPECT_TRUE(f->BtnImporter->isEnabled());
}

TEST_F(FicheImport, AColumnWithoutAMandatoryFieldHoldsTheImportBack) {
  const auto f = Ouvrir(PCours, FichierCours);
  // The duration's column given no field.
  f->EnTeteClique(2);
  ASSERT_NE(f->PopupChoixColonne(), nullptr);
  const QList<QAction*> items = f->PopupChoixColonne()->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(DepuisQString(items.front()->text()), Traduction::Traduire("FicImporChampNonImporte"));
  items.front()->trigger();
  EXPECT_EQ(Entete(*f, 2), Traduction::Traduire("WinImportExportChampIgnoreC"));
  EXPECT_EQ(f->ChampsManquants(), 1);
  EXPECT_EQ(DepuisQString(f->LabelMessageErreur->text()),
            "1 champ(s) obligatoire(s) sans colonne");
  EXPECT_FALSE(f->BtnImporter->isEnabled());
  Capturer(*f, "import-cours-champ-manquant");
  f->BtnImporterClick();
  EXPECT_EQ(WinCours::NombreDeCours(), 0u);
  // Column 8 given the duration: the rooms' field leaves it, the duration
  // its former column.
  f->EnTeteClique(8);
  f->ChoixChamp(WinImportExport::IndexChamp(TdCours, 113));
  EXPECT_EQ(WinImportExport::ColonneDuChamp(WinImportExport::ColonnesDuGenre(TdCours),
                                            WinImportExport::IndexChamp(TdCours, 119)),
            0);
  EXPECT_EQ(f->ChampsManquants(), 0);
  EXPECT_TRUE(f->BtnImporter->isEnabled());
}

TEST_F(FicheImport, TheImportEndsWithWhatItCreatedAndWhatItCouldNotDo) {
  WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = 1;
  const auto f = Ouvrir(PCours, FichierCours);
  const std::size_t avant = reponses_.MessagesAffiches().size();
  f->BtnImporterClick();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, f->MessageFin());
  EXPECT_EQ(f->MessageFin().rfind("2 cours importé(s).\r\nOnt aussi été créés :", 0), 0u)
      << f->MessageFin();
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  EXPECT_NE(f->MessageFin().find("2 matière(s),"), std::string::npos) << f->MessageFin();
}

TEST_F(FicheImport, TheClipboardIsReadWhenItHoldsText) {
  TFicheImport vide(1);
  EXPECT_FALSE(vide.QueryFormShow());
  VclImportExport::Services.TextePressePapier = [] { return std::string("Maths\nFrançais\n"); };
  TFicheImport f(1);
  f.CBChoixDonnees->setCurrentIndex(PMatieres);
  ASSERT_TRUE(f.QueryFormShow());
  f.FormShow();
  f.show();
  EXPECT_FALSE(f.PanelLocalisationFichierImport->isVisible());
  // The label's column.
  f.EnTeteClique(1);
  f.ChoixChamp(WinImportExport::IndexChamp(TdMatieres, 3));
  ASSERT_EQ(Lignes(f), 2);
  f.BtnImporterClick();
  EXPECT_EQ(f.MessageFin(), "2 matière(s) importée(s).");
  EXPECT_TRUE(dialogues_.empty());
}

// Lines copied into the clipboard by another program, read through the
// wizard's own reading of the clipboard (accents included).
TEST_F(FicheImport, LinesCopiedIntoTheClipboardArePreviewedAndImported) {
  ASSERT_TRUE(VclImportExport::Services.TextePressePapier);
  QClipboard* presse = QApplication::clipboard();
  ASSERT_NE(presse, nullptr);
  presse->clear();
  TFicheImport vide(1);
  EXPECT_FALSE(vide.QueryFormShow()) << "an empty clipboard offers nothing";
  presse->setText(VersQString("Maths\r\nFrançais\r\nÉducation physique\r\n"));
  TFicheImport f(1);
  f.CBChoixDonnees->setCurrentIndex(PMatieres);
  ASSERT_TRUE(f.QueryFormShow());
  f.FormShow();
  f.show();
  f.EnTeteClique(1);
  f.ChoixChamp(WinImportExport::IndexChamp(TdMatieres, 3));
  ASSERT_EQ(Lignes(f), 3);
  EXPECT_EQ(Texte(f, 1, 0), "Français");
  f.BtnImporterClick();
  EXPECT_EQ(f.MessageFin(), "3 matière(s) importée(s).");
  std::vector<std::string> libelles;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    libelles.push_back(WinMatiere::LibelleMatiereCourante());
    return false;
  });
  EXPECT_NE(std::find(libelles.begin(), libelles.end(), "Éducation physique"), libelles.end());
  EXPECT_NE(std::find(libelles.begin(), libelles.end(), "Français"), libelles.end());
  presse->clear();
}

// In the menu of a column's fields, a mandatory field still without a
// column is drawn in red; with every mandatory field placed, nothing is red.
TEST_F(FicheImport, TheFieldsMenuDrawsAMissingMandatoryFieldInRed) {
  const auto rouges = [](QMenu& menu) {
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
      }
    return n;
  };
  const auto manquants = [](QMenu& menu) {
    std::vector<int> v;
    for (const QAction* a : menu.actions())
      if (a->property("Manquant").toBool()) v.push_back(a->data().toInt());
    return v;
  };
  const auto f = Ouvrir(PCours, FichierCours);
  f->EnTeteClique(3);
  ASSERT_NE(f->PopupChoixColonne(), nullptr);
  EXPECT_EQ(manquants(*f->PopupChoixColonne()), std::vector<int>{});
  EXPECT_EQ(rouges(*f->PopupChoixColonne()), 0);
  // The duration's column given no field.
  f->EnTeteClique(2);
  f->ChoixChamp(0);
  f->EnTeteClique(3);
  EXPECT_EQ(manquants(*f->PopupChoixColonne()),
            std::vector<int>{WinImportExport::IndexChamp(TdCours, 113)});
  EXPECT_GT(rouges(*f->PopupChoixColonne()), 0);
  Capturer(*f->PopupChoixColonne(), "import-cours-menu-champs");
}

// A click on a column's title in the preview opens the menu of that
// column's fields; a click on a line opens nothing.
TEST_F(FicheImport, AClickOnAColumnsTitleOpensItsFieldsMenu) {
  const auto f = Ouvrir(PCours, FichierCours);
  f->show();
  QWidget* surface = f->AffListe->ListeInterne()->viewport();
  const auto cliquer = [&](int colonne, int ligne) {
    const QPoint p = f->AffListe->RectangleCellule(colonne, ligne).center();
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), surface->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), surface->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &relache);
  };
  cliquer(1, 1);
  EXPECT_EQ(f->PopupChoixColonne(), nullptr);
  cliquer(1, 0);
  ASSERT_NE(f->PopupChoixColonne(), nullptr);
  f->PopupChoixColonne()->hide();
  // The second column's field taken away: its title says no field.
  f->ChoixChamp(0);
  EXPECT_EQ(f->ChampApercu(2), 0);
}

// The window cannot be made smaller than its parts above and below the
// preview need; made larger, the preview takes the room and the buttons
// keep to the bottom right corner.
TEST_F(FicheImport, ThePreviewFollowsTheWindowsSizeWithinItsLimits) {
  const auto f = Ouvrir(PCours, FichierCours);
  const QSize initiale = f->Client()->size();
  f->resize(300, 200);
  EXPECT_EQ(f->Client()->width(), 760);
  EXPECT_EQ(f->Client()->height(), 250);
  EXPECT_EQ(f->AffListe->height(), 0);
  f->resize(f->width() + 240, f->height() + 410);
  const QSize client = f->Client()->size();
  EXPECT_EQ(client, QSize(1000, 660));
  EXPECT_EQ(f->AffListe->geometry(), QRect(10, 208, 980, 410));
  EXPECT_EQ(f->BtnFermer->geometry().right(), client.width() - 11);
  EXPECT_EQ(f->BtnImporter->geometry().right() + 11, f->BtnFermer->geometry().left());
  EXPECT_EQ(f->BtnFermer->geometry().bottom(), client.height() - 11);
  EXPECT_EQ(f->LabelChampsObligatoires->y(), f->AffListe->geometry().bottom() + 9);
  EXPECT_EQ(initiale, QSize(760, 540));
  Capturer(*f, "import-cours-agrandie");
}

// The wizard offers first the data of the list on display; with no list,
// or a list of other data, the kind last chosen.
TEST_F(FicheImport, TheKindFollowsTheListOnDisplay) {
  struct Cas {
    std::uint8_t genreListe;
    int position;
  };
  const Cas cas[] = {{1, PMatieres}, {2, PProfesseurs}, {3, PClasses}, {4, PEleves},
                     {5, PGroupes},  {6, PSalles},      {7, PCours},   {8, PMefs},
                     {0, PSalles},   {9, PSalles}};
  {
    // The rooms chosen last.
    const auto f = Ouvrir(PMatieres, "S1\n");
    f->CBChoixDonnees->setCurrentIndex(PSalles);
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.genreListe));
    FicImpor::Services.GenreListeCourante = [&c] { return c.genreListe; };
    choix_ = Fichier("S1\n", "import.txt");
    TFicheImport f(0);
    ASSERT_TRUE(f.QueryFormShow());
    EXPECT_EQ(f.CBChoixDonnees->currentIndex(), c.position);
  }
  FicImpor::Services.GenreListeCourante = nullptr;
}

// A run over the whole source shows its progress in a wait window, a
// preview of its first lines none.
TEST_F(FicheImport, ALongRunShowsItsProgressInAWaitWindow) {
  struct Suivi {
    std::vector<std::string> legendes;
    std::int32_t max = -1, valeur = -1;
    int visibles = 0;
  } suivi;
  class Fenetre : public Patience::TFenetrePatienceSansEcran {
   public:
    explicit Fenetre(Suivi& s) : s_(s) {}
    ~Fenetre() override {
      s_.max = ValeurMax();
      s_.valeur = Valeur();
      if (Visible()) ++s_.visibles;
    }
   private:
    Suivi& s_;
  };
  const auto precedente = Patience::DefinirProcCreerFenetrePatience(
      [&suivi](const std::string& message, TXePatienceOptions) {
        suivi.legendes.push_back(message);
        return std::make_unique<Fenetre>(suivi);
      });
  WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = 1;
  const auto f = Ouvrir(PCours, FichierCours);
  EXPECT_TRUE(suivi.legendes.empty()) << "a preview of the first lines";
  f->BtnImporterClick();
  f->CBToutVisualiser->setChecked(true);
  Patience::DefinirProcCreerFenetrePatience(precedente);
  // The import, the preview after it, the preview of the whole file.
  EXPECT_EQ(suivi.legendes,
            (std::vector<std::string>{Traduction::Traduire("FicImportImportEnCours"),
                                      Traduction::Traduire("FicImportLectureEnCours")}));
  EXPECT_EQ(suivi.max, static_cast<std::int32_t>(std::string(FichierCours).size()));
  EXPECT_EQ(suivi.valeur, suivi.max);
  EXPECT_EQ(suivi.visibles, 0) << "hidden once the run is over";
}

// A school from six files, each with the wizard's default columns.
TEST_F(FicheImport, ASmallSchoolComesInFromSixFiles) {
  struct Etape {
    int position;
    const char* nom;
    std::string octets;
    std::vector<int> colonnes;  // the import index of each column of the file
    std::string message;
  };
  const Etape etapes[] = {
      {PMatieres, "matieres.txt", "MA;Maths\nFR;Français\nHG;Histoire\n", {1, 2},
       "3 matière(s) importée(s)."},
      {PProfesseurs, "profs.txt", "DUPONT;Jean\nMARTIN;Anne\n", {2, 3},
       "2 professeur(s) importé(s)."},
      {PClasses, "classes.txt", "4A\n4B\n", {2}, "2 classe(s) importée(s)."},
      {PSalles, "salles.txt", "S1\nS2\n", {1}, "2 salle(s) importée(s)."},
      {PEleves, "eleves.txt", "CURIE;Marie;4A\nPASCAL;Blaise;4B\n", {1, 2, 4},
       "2 élève(s) importé(s)."},
      {PCours, "cours.txt", "1;1;;DUPONT Jean;MA;Maths;4A;S1\n2;1;;MARTIN Anne;FR;Français;4B;S2\n",
       {1, 2, 3, 4, 5, 6, 7, 8}, "2 cours importé(s)."},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.nom);
    DonnerColonnes(e.position, e.colonnes);
    const auto f = Ouvrir(e.position, e.octets, e.nom);
    ASSERT_TRUE(f->BtnImporter->isEnabled()) << DepuisQString(f->LabelMessageErreur->text());
    if (e.position == PEleves) Capturer(*f, "import-eleves-apercu");
    f->BtnImporterClick();
    EXPECT_EQ(f->MessageFin(), e.message);
  }
  EXPECT_EQ(WinMatiere::NombreDeMatieres(), 4u);  // the default subject and three
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4A"));
  const std::uint32_t c4A = WinClasse::Unite().NumeroCourant();
  std::vector<std::uint32_t> eleves = WinRelationRessourceEleve::ElevesDeLaRessource(
      WinRelationRessourceEleve::GenreClasse, c4A);
  EXPECT_EQ(eleves.size(), 1u);
  EXPECT_EQ(WinCours::NombreDeCours(), 2u);
  EXPECT_EQ(TablesIncorrectesImport(), std::vector<std::string>{});
}

// What an import makes is what the lists show (their extracted records):
// every teacher, class, room, group, student, subject and course that the
// rows make, also those a row of another kind makes on its way (a course's
// teacher, class and room); the display is refreshed after each import that
// made something, and not after one that made nothing.
TEST_F(FicheImport, WhatAnImportMakesIsShownInTheLists) {
  int rafraichissements = 0;
  FicImpor::Services.ActualiserAffichage = [&] { ++rafraichissements; };
  struct Etape {
    int position;
    std::string octets;
    std::vector<int> colonnes;
    int rafraichi;
  };
  const Etape etapes[] = {
      {PProfesseurs, "DUPONT;Jean\nMARTIN;Anne\n", {2, 3}, 1},
      {PClasses, "4A\n4B\n", {2}, 1},
      {PSalles, "S1\nS2\n", {1}, 1},
      {PGroupes, "1;LANGUES\n1.1;4A\n", {1, 2}, 1},
      {PEleves, "CURIE;Marie;4A\n", {1, 2, 4}, 1},
      {PCours, "1;1;;DURAND Paul;HG;Histoire;4C;S3\n", {1, 2, 3, 4, 5, 6, 7, 8}, 1},
      // Nothing new: the lists are left as they are.
      {PSalles, "S1\n", {1}, 0},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.octets);
    DonnerColonnes(e.position, e.colonnes);
    const auto f = Ouvrir(e.position, e.octets);
    rafraichissements = 0;
    f->BtnImporterClick();
    EXPECT_EQ(rafraichissements, e.rafraichi) << f->MessageFin();
  }
  FicImpor::Services.ActualiserAffichage = nullptr;
  // The records of a resource table left out of the lists.
  const auto horsListes = [](TGenreRessource genre) {
    TUniteTable& u = *WinRessource::UniteRessource(genre);
    std::vector<std::uint32_t> noms;
    u.Parcourir(0, [&] {
      const bool extrait =
          static_cast<const std::uint8_t*>(u.Handle())[u.Description().ChampExtraction] != 0;
      if (!extrait && !WinRessource::EstRessourceParDefaut(genre, true))
        noms.push_back(u.NumeroCourant());
      return false;
    });
    return noms;
  };
  for (const TGenreRessource g : {TGenreRessource::Professeur, TGenreRessource::Classe,
                                  TGenreRessource::Salle, TGenreRessource::Groupe}) {
    SCOPED_TRACE(static_cast<int>(g));
    EXPECT_EQ(horsListes(g), std::vector<std::uint32_t>{});
  }
  EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), 5u);  // the two defaults and three
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  EXPECT_EQ(WinEleve::NombreDElevesExtraits(), WinEleve::NombreDEleves());
  EXPECT_EQ(WinEleve::NombreDEleves(), 1u);
  EXPECT_EQ(WinSalle::NombreDeSallesExtraites(), 3u);
}

// A file holds one kind of data: another kind chosen proposes its own file
// of the same folder, previewed when it is there; when it is not, nothing
// is previewed or imported until a file is chosen.
TEST_F(FicheImport, AnotherKindProposesItsOwnFile) {
  const auto f = Ouvrir(PProfesseurs, "DUPONT;Jean\n", "profs.txt");
  ASSERT_TRUE(f->AffListe->isVisible());
  const std::string dossier = choix_.substr(0, choix_.rfind('/') + 1);
  f->CBChoixDonnees->setCurrentIndex(PSalles);
  EXPECT_EQ(DepuisQString(f->LabelNomFichier->text()),
            dossier + WinImpor::NomFichierImportParDefaut(TdSalles) + ".TXT");
  EXPECT_FALSE(f->AffListe->isVisible());
  EXPECT_FALSE(f->BtnImporter->isEnabled());
  f->BtnImporterClick();
  EXPECT_EQ(WinProfesseur::NombreDeProfesseurs(), 2u) << "the teachers' file is not read as rooms";
  EXPECT_EQ(WinSalle::NombreDeSalles(), 1u);
  // The classes' file of the folder, in another letter case, is found.
  const std::string classes = Fichier("4A\n", "exp_dip.txt");
  f->CBChoixDonnees->setCurrentIndex(PClasses);
  EXPECT_EQ(DepuisQString(f->LabelNomFichier->text()), classes);
  EXPECT_TRUE(f->AffListe->isVisible());
  EXPECT_EQ(Lignes(*f), 1);
}

// The preview paints a cell as the import will take it: a column given no
// field on the list's secondary colour, never red; a cell in error in
// italic red on white, "(vide)" when it is empty; a row left out in bold
// red, its cells of columns given no field in bold black.
TEST_F(FicheImport, ThePreviewPaintsErrorsAndColumnsGivenNoField) {
  // Columns: number, duration, (none), teachers, code, label, classes.
  const std::span<std::int16_t> ordre = WinImportExport::ColonnesDuGenre(TdCours);
  std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
  for (const auto& [index, colonne] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}})
    ordre[static_cast<std::size_t>(index - 1)] = static_cast<std::int16_t>(colonne);
  const auto f = Ouvrir(PCours, "1;x;libre;DUPONT;MA;Maths;4A\n2;;libre;DUPONT;FR;;4A\n");
  Capturer(*f, "import-cours-couleurs");
  ASSERT_EQ(Colonnes(*f), 7);
  const QColor secondaire = Couleur(*f, 0, 2, Qt::BackgroundRole);
  EXPECT_NE(secondaire, QColor(Qt::white));
  EXPECT_EQ(Couleur(*f, 0, 0, Qt::BackgroundRole), QColor(Qt::white));
  // A malformed duration: italic red on white, with its hint.
  EXPECT_EQ(Couleur(*f, 0, 1, Qt::ForegroundRole), QColor(200, 0, 0));
  EXPECT_TRUE(Police(*f, 0, 1).italic());
  EXPECT_FALSE(Bulle(*f, 0, 1).empty());
  EXPECT_EQ(Couleur(*f, 0, 0, Qt::ForegroundRole), QColor(Qt::black));
  // The row without a subject label: left out, in bold red; its empty
  // duration, corrected, reads "(vide)"; the column given no field stays
  // black.
  EXPECT_TRUE(Police(*f, 1, 0).bold());
  EXPECT_EQ(Couleur(*f, 1, 0, Qt::ForegroundRole), QColor(200, 0, 0));
  EXPECT_EQ(Texte(*f, 1, 1),
            Traduction::Traduire("WinImportExportChampVide"));
  EXPECT_EQ(Texte(*f, 1, 5), "");
  EXPECT_EQ(Couleur(*f, 1, 2, Qt::ForegroundRole), QColor(Qt::black));
  EXPECT_TRUE(Police(*f, 1, 2).bold());
  EXPECT_EQ(Couleur(*f, 1, 2, Qt::BackgroundRole), secondaire);
  EXPECT_TRUE(Bulle(*f, 1, 2).empty());
}

// A corrected cell tells in its hint what the import keeps of it.
TEST_F(FicheImport, ACorrectedCellTellsWhatIsKept) {
  const std::span<std::int16_t> ordre = WinImportExport::ColonnesDuGenre(TdProfesseurs);
  std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
  ordre[1] = 1;   // the name
  ordre[14] = 2;  // telephone 1
  const auto f = Ouvrir(PProfesseurs, "DUPONT;01.23.45.67.89 (maison)\n");
  EXPECT_EQ(Bulle(*f, 0, 1),
            "<b>" + Format(Traduction::Traduire("WinImportFormatValeurGardee"), "« 0123456789 »") +
                "</b><br>" + Traduction::Traduire("WinImportErreurFormatNumTelephone"));
  f->BtnImporterClick();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseurDeNom("DUPONT", ""));
}

// "Tout visualiser" on a file with one very wide line lays out the columns
// a field can take, and its last cell tells that the others are not read.
TEST_F(FicheImport, AVeryWideLineIsToldNotLaidOut) {
  std::string large;
  for (int c = 0; c < 3000; ++c) large += "x;";
  const auto f = Ouvrir(PMatieres, "MA;Maths\n" + large + "\nFR;Français\n");
  f->CBToutVisualiser->setChecked(true);
  EXPECT_EQ(Lignes(*f), 3);
  EXPECT_EQ(Colonnes(*f), WinImpor::ColonnesImportMax);
  EXPECT_EQ(Bulle(*f, 1, WinImpor::ColonnesImportMax - 1),
            "<b>" + Traduction::Traduire("WinImportErreurCellulesEnTrop") + "</b><br>" +
                Format(Traduction::Traduire("WinImportFormatLigneTropLarge"), 3001,
                       WinImpor::ColonnesImportMax));
  EXPECT_EQ(Couleur(*f, 1, WinImpor::ColonnesImportMax - 1, Qt::ForegroundRole),
            QColor(200, 0, 0));
}

// An import given up from its wait window changes nothing: no record, no
// counter moved, the base not marked modified; the wizard says so.
TEST_F(FicheImport, AnImportGivenUpChangesNothing) {
  WinImportExport::ParametresImportExport().PremiereLigneNomsDeChamps = 1;
  const BaseDansLaListe liste;
  const std::vector<std::uint32_t> avant = CompteursDesTables();
  const auto f = Ouvrir(PCours, FichierCours);
  PatiencesScriptees patiences;
  patiences.InterrompreApres(12);
  f->BtnImporterClick();
  ASSERT_EQ(patiences.Fenetres().size(), 1u) << "the import's";
  EXPECT_TRUE(patiences.Fenetres()[0]->Options.Contient(XePOAvecInterruption));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Traduction::Traduire("FicImportInterrompu"));
  EXPECT_EQ(WinCours::NombreDeCours(), 0u);
  EXPECT_EQ(CompteursDesTables(), avant);
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante));
  EXPECT_FALSE(WinFichier::ComposantBaseModifie);
  EXPECT_TRUE(f->AffListe->isVisible());
}

}  // namespace
}  // namespace zem::tests
