#include "calendar/ecrans/FrameParametrePreferencesHTML.h"

#include <QFileDialog>
#include <QResizeEvent>

#include "calendar/ecrans/FicParametre.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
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

constexpr const char* IndexPublication = "indexzems.html";

bool EstPageHTML(const std::string& fichier) {
  std::string e = FIO::Extension(fichier);
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e == ".htm" || e == ".html";
}

}  // namespace

namespace FrameParametrePreferencesHTML {

TCheminsPublication CheminsPublication() {
  const std::string& stocke = WinPreference::FichierHTML(NetBase::BaseCourante);
  TCheminsPublication c;
  if (!stocke.empty()) {
    c.FichierRacine = stocke;
    c.Dossier = FIO::Dossier(stocke);
    while (c.Dossier.size() > 1 && c.Dossier.back() == '/') c.Dossier.pop_back();
    return c;
  }
  const std::string& base = NetBases::FichierCourant;
  const std::string nom = FIO::NomSeul(base);
  const std::string sansExtension = nom.size() > 4 ? nom.substr(0, nom.size() - 4) : nom;
  c.Dossier = FIO::JoindreChemin(FIO::Dossier(base), sansExtension + "_Html");
  c.FichierRacine = FIO::JoindreChemin(c.Dossier, IndexPublication);
  return c;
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
  Rafraichir();
  connect(BtnModifier, &QPushButton::clicked, this,
          &TFrameParametrePreferencesHTML::BtnModifierClick);
}

void TFrameParametrePreferencesHTML::Rafraichir() {
  const auto chemins = FrameParametrePreferencesHTML::CheminsPublication();
  const QFontMetrics mesure(LabelRepertoire->font());
  const int largeur = LabelRepertoire->width();
  const std::string dossier =
      FicParametre::AbregerChemin(chemins.Dossier, [&](const std::string& t) {
        return mesure.horizontalAdvance(VersQString(t)) <= largeur;
      });
  LabelRepertoire->setText(VersQString(dossier));
  LabelRepertoire->setToolTip(dossier == chemins.Dossier ? QString() : VersQString(chemins.Dossier));
  LabelFichierRacine->setText(VersQString(FIO::NomSeul(chemins.FichierRacine)));
}

bool TFrameParametrePreferencesHTML::ChoisirFichierRacine(const std::string& fichier) {
  std::string& stocke = WinPreference::FichierHTML(NetBase::BaseCourante);
  if (fichier.empty() || !EstPageHTML(fichier) || fichier == stocke) return false;
  stocke = fichier;
  FicParametre::SignalerModification();
  Rafraichir();
  return true;
}

void TFrameParametrePreferencesHTML::BtnModifierClick() {
  const auto chemins = FrameParametrePreferencesHTML::CheminsPublication();
  const QString fichier = QFileDialog::getSaveFileName(
      this, VersQString(Traduire("WinHTMLEnregistrerRacineHTML")),
      VersQString(chemins.FichierRacine),
      VersQString(Traduire("WinHTMLFichiersHTML")) + QStringLiteral(" (*.htm *.html)"));
  if (!fichier.isEmpty()) ChoisirFichierRacine(DepuisQString(fichier));
}

namespace FrameParametrePreferencesHTML {

void Initialiser() {
  Traduction::AjouterTextes(TextesFrameParametrePreferencesHTML);
  FicParametre::EnregistrerOnglet(
      {"PREF", "HTML", "FicParametrePreferencesOptionsHTML", 2,
       [](QWidget* owner) { return new TFrameParametrePreferencesHTML(owner); }, -1, {}});
}

}  // namespace FrameParametrePreferencesHTML
}  // namespace zem
