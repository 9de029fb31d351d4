/*
 * Shows where the web publication writes and lets the user move it to another root page. The paths
 * belong to WinHTML: the page asks for them afresh each time it displays them and hands it the new
 * root file. A root can come from the file dialog or straight from a caller; both ways report a
 * modification when the root has changed, then refresh the labels.
 */
#include "calendar/ecrans/FrameParametrePreferencesHTML.h"

#include <QFileDialog>
#include <QResizeEvent>

#include "calendar/ecrans/FicParametre.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "publish/web/WinHTML.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFrameParametrePreferencesHTML[] = {
    {"FicParametrePreferencesOptionsHTML", "Publication Web"},
    {"FrameParametrePreferencesHTMLTitre", "Publication des pages Web"},
    {"FrameParametrePreferencesHTMLRepertoire", "Répertoire de publication :"},
    {"FrameParametrePreferencesHTMLFichier", "Fichier racine :"},
    {"FicParametreModifier", "Modifier..."},
    {"WinHTMLEnregistrerRacineHTML", "Fichier racine des pages Web"},
    {"WinHTMLFichiersHTML", "Pages Web (*.htm, *.html)"},
};

using Traduction::Traduire;

// Compares the extension with its dot and without regard to case: "Index.HTM" gives ".htm" and is
// accepted, "index.txt" is not.
bool EstPageHTML(const std::string& fichier) {
  std::string e = FIO::Extension(fichier);
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e == ".htm" || e == ".html";
}

}  // namespace

namespace FrameParametrePreferencesHTML {

TCheminsPublication CheminsPublication() {
  // The publication's own rule: the stored root page, else "index.html" in
  // a folder beside the base named after it.
  WinHTML::InitialiserCheminsPublication();
  // These two variables are read after the call above, which brings them up to date; read earlier,
  // they could describe another state of the base.
  return {WinHTML::RepertoirePublication, WinHTML::FichierIndexPublication};
}

}  // namespace FrameParametrePreferencesHTML

TFrameParametrePreferencesHTML::TFrameParametrePreferencesHTML(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FrameParametrePreferencesHTML"));
  FicParametre::TitrePage(this, Traduire("FrameParametrePreferencesHTMLTitre"));
  QWidget* groupe = FicParametre::Groupe(this, "GroupeBox", "", QRect(10, 40, 720, 130));
  Label(groupe, "LabelInfoRepertoire", Traduire("FrameParametrePreferencesHTMLRepertoire"),
        QRect(12, 20, 200, 22));
  LabelRepertoire = Label(groupe, "LabelRepertoire", "", QRect(212, 20, 490, 22));
  Label(groupe, "LabelInfoFichierRacine", Traduire("FrameParametrePreferencesHTMLFichier"),
        QRect(12, 50, 200, 22));
  LabelFichierRacine = Label(groupe, "LabelFichierRacine", "", QRect(212, 50, 490, 22));
  BtnModifier = new QPushButton(VersQString(Traduire("FicParametreModifier")), groupe);
  BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
  BtnModifier->setGeometry(582, 88, 120, 28);
  // Needs the labels in place, since the width of LabelRepertoire decides how far the folder is
  // shortened.
  Rafraichir();
  connect(BtnModifier, &QPushButton::clicked, this,
          &TFrameParametrePreferencesHTML::BtnModifierClick);
}

void TFrameParametrePreferencesHTML::Rafraichir() {
  const auto chemins = FrameParametrePreferencesHTML::CheminsPublication();
  const QFontMetrics mesure(LabelRepertoire->font());
  const int largeur = LabelRepertoire->width();
  // AbregerChemin is handed the test of what fits, measured in the label's own font, so the text
  // is judged in pixels (490 at most) and not in characters.
  const std::string dossier =
      FicParametre::AbregerChemin(chemins.Dossier, [&](const std::string& t) {
        return mesure.horizontalAdvance(VersQString(t)) <= largeur;
      });
  LabelRepertoire->setText(VersQString(dossier));
  // The full path goes into the tooltip when the label shows a shortened one; otherwise an empty
  // string removes a tooltip left by an earlier folder.
  LabelRepertoire->setToolTip(dossier == chemins.Dossier ? QString() : VersQString(chemins.Dossier));
  LabelFichierRacine->setText(VersQString(FIO::NomSeul(chemins.FichierRacine)));
}

bool TFrameParametrePreferencesHTML::ChoisirFichierRacine(const std::string& fichier) {
  const std::string& stocke = WinPreference::FichierHTML(NetBase::BaseCourante);
  // Refused before anything on disk is touched: an empty name, another kind of file, or the root
  // already stored.
  if (fichier.empty() || !EstPageHTML(fichier) || fichier == stocke) return false;
  // The publication follows its root page (copied or moved there); when it
  // cannot, the message names the failure and the former root stays.
  const bool change = WinHTML::AppliquerFichierIndex(fichier);
  if (change) FicParametre::SignalerModification();
  // Done on failure too, so that the labels show the paths really in force.
  Rafraichir();
  return change;
}

void TFrameParametrePreferencesHTML::BtnModifierClick() {
  // WinHTML leads the choice and calls back for the dialog alone, with the title, folder and file
  // name to propose. An empty string tells it that the user cancelled.
  const bool change = WinHTML::ChoisirFichierIndex([this](const WinHTML::TDialogueFichierIndex& d) {
    // A save dialog, because the root page may not exist yet. Qt reads the patterns from the last
    // parentheses, separated by spaces; those inside the translated text are for display.
    const QString fichier = QFileDialog::getSaveFileName(
        this, VersQString(d.Titre), VersQString(FIO::JoindreChemin(d.Dossier, d.NomFichier)),
        VersQString(Traduire("WinHTMLFichiersHTML")) + QStringLiteral(" (*.htm *.html)"));
    return fichier.isEmpty() ? std::string() : DepuisQString(fichier);
  });
  if (change) FicParametre::SignalerModification();
  Rafraichir();
}

namespace FrameParametrePreferencesHTML {

void Initialiser() {
  Traduction::AjouterTextes(TextesFrameParametrePreferencesHTML);
  // Registers a function that makes the page, so no widget is created here.
  FicParametre::EnregistrerOnglet(
      {"PREF", "HTML", "FicParametrePreferencesOptionsHTML", 2,
       [](QWidget* owner) { return new TFrameParametrePreferencesHTML(owner); }, -1, {}});
}

}  // namespace FrameParametrePreferencesHTML
}  // namespace zem
