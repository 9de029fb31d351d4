/*
 * Builds the settings panel of a print and keeps three things in step: the controls, the attached
 * report and the saved record of that print number. A change in a control runs Changement, which
 * copies the panel into the report through CopierDans, then EnregistrerParametres, which writes
 * the record. DefinirNumeroImpression loads the fonts, the margin minimums and the record, and has
 * to run before the buttons answer. Two flags steer this: restauration_ stops saving while
 * controls are being filled, and pret_ stops button clicks and some of the owner's events. Margins
 * live outside the panel, in two sets shared by the namespace, one for each orientation. Printer
 * data comes through replaceable hooks, which Initialiser fills from the system printer.
 */
#include "print/framework/XeSkinImprimante.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/vclprint.h"
#include "store/NetBases.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XeSkinTransfert.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The captions are looked up while the constructor builds the controls, so Initialiser must have
// registered this table before a panel is created. A key changed here must be changed at its
// Traduire, TexteCle or Groupe call too.
const Traduction::TTexte TextesXeSkinImprimante[] = {
    {"VclQrImprimanteMiseenpage", "Mise en page"},
    {"VclQrImprimanteContenu", "Contenu"},
    {"VclQrImprimanteOptions", "Options"},
    {"VclQrImprimanteAutresOptions", "Autres Options"},
    {"VclQrImprimanteImprimante", "Imprimante :"},
    {"VclQrImprimanteAucune", "Aucune"},
    {"VclQrImprimanteFormat", "Format"},
    {"VclQrImprimanteFormatInconnu", "Format inconnu"},
    {"VclQrImprimanteNombreDeCopies", "Nombre de copies :"},
    {"VclQrImprimanteImpressionNoirEtBlanc", "Impression en noir et blanc"},
    {"VclQrImprimanteConfiguration", "Configuration"},
    {"VclQrImprimanteRessourceAImprimer", "Données à imprimer"},
    {"VclQrImprimanteSelection", "Sélection"},
    {"VclQrImprimanteExtraction", "Extraction"},
    {"VclQrImprimanteTout", "Tout"},
    {"VclQrImprimanteDetail", "Détail"},
    {"VclQrImprimantePolice", "Police"},
    {"VclQrImprimanteTailleStandard", "Taille standard"},
    {"VclQrImprimanteOrientation", "Orientation"},
    {"VclQrImprimantePortrait", "Portrait"},
    {"VclQrImprimantePaysage", "Paysage"},
    {"VclQrImprimanteMargescm", "Marges (cm)"},
    {"VclQrImprimanteHaut", "Haut :"},
    {"VclQrImprimanteBas", "Bas :"},
    {"VclQrImprimanteGauche", "Gauche :"},
    {"VclQrImprimanteDroite", "Droite :"},
    {"VclQrImprimanteTitreDePageEtPiedDePage", "Entête et pied de page"},
    {"VclQrImprimanteDateEtHeure", "Date et heure en entête"},
    {"VclQrImprimanteNumeroPage", "Numéro de page en entête"},
    {"VclQrImprimanteTitreDepage", "Titre de page"},
    {"VclQrImprimantePiedDepage", "Pied de page"},
    {"VclQrImprimanteOptionDeListes", "Options de listes"},
    {"VclQrImprimanteTraitDeSeparationEntreLesLignes", "Trait de séparation entre les lignes"},
    {"VclQrImprimanteTraitDeSeparationEntreLesColonnes",
     "Trait de séparation entre les colonnes"},
    {"VclQrImprimanteEncadrerImpression", "Encadrer l'impression"},
    {"VclQrImprimanteGroupBoxContenu", "Personnalisation des colonnes"},
    {"VclQrImprimanteMailer", "Imprimer avec e-mail"},
    {"VclQrImprimanteApercu", "Aperçu"},
    {"VclQrImprimanteImprimer", "Imprimer"},
    {"VclQrImprimanteFermer", "Fermer"},
};

QString TexteCle(const char* cle) { return VersQString(Traduire(cle)); }
// The blank on both sides keeps a group box's title off the frame line.
QString Groupe(const char* cle) { return VersQString(" " + Traduire(cle) + " "); }

// The whole string must be a number: "105" gives 105, while "12a", an empty string or a value too
// big for an int gives 0. Callers then hold that 0 to the margin's minimum.
int Entier(const std::string& s) {
  try {
    std::size_t fin = 0;
    const int v = std::stoi(s, &fin);
    return fin == s.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

// Tenths of a millimetre shown as centimetres with two decimals ("9,99").
QString EnCentimetres(const std::string& dixiemes) {
  // The clamp keeps the result within the one digit, comma and two digits of the margin fields:
  // 105 gives "1,05", 52 gives "0,52" and 1234 is cut to "9,99".
  const int v = std::clamp(Entier(dixiemes), 0, 999);
  return QStringLiteral("%1,%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
}

// The inverse of EnCentimetres: dropping the comma turns "1,05" into "105", tenths of a millimetre
// again, with no floating point on the way.
std::string Chiffres(const QLineEdit* e) {
  std::string s = DepuisQString(e->text());
  s.erase(std::remove(s.begin(), s.end(), ','), s.end());
  return XeSkinImprimante::BlancsEnZeros(s);
}

// Which minimum a margin of the orientation is held to: in landscape the
// sheet's sides turn.
double Minimum(int cote, bool portrait, const XeSkinImprimante::TMargesMinimales& m) {
  // The index is 0 top, 1 bottom, 2 left, 3 right, the order used for the margin fields and both
  // margin sets as well. In landscape the top is held to the portrait right, the bottom to the
  // left, the left to the top and the right to the bottom. The result is in millimetres.
  const double portraitMin[] = {m.Haut, m.Bas, m.Gauche, m.Droite};
  const double paysageMin[] = {m.Droite, m.Gauche, m.Haut, m.Bas};
  return (portrait ? portraitMin : paysageMin)[cote];
}
std::string TexteMinimum(int cote, bool portrait, const XeSkinImprimante::TMargesMinimales& m) {
  // Must turn the sides exactly as Minimum does: callers compare with Minimum and then store this
  // text, so another order would store the limit of a different side.
  const std::string portraitMin[] = {m.TexteHaut, m.TexteBas, m.TexteGauche, m.TexteDroite};
  const std::string paysageMin[] = {m.TexteDroite, m.TexteGauche, m.TexteHaut, m.TexteBas};
  return (portrait ? portraitMin : paysageMin)[cote];
}

// Returns the shared set itself, not a copy, so writing through it changes the margins that will
// be shown, saved and printed. The values are digits in tenths of a millimetre, "100" being 10 mm.
std::array<std::string, 4>& Jeu(bool portrait) {
  return portrait ? XeSkinImprimante::MargesPortrait : XeSkinImprimante::MargesPaysage;
}

// A guard that clears the ready flag while an owner's event runs.
void SousGarde(bool& pret, const std::function<void()>& evenement) {
  // The flag ends on true whatever it was before. This is why Orientation and the black and white
  // handler test pret_ first: while DefinirNumeroImpression is still restoring, raising it would
  // let clicks through on a half-filled panel. With no event set the flag is left alone.
  if (!evenement) return;
  pret = false;
  evenement();
  pret = true;
}

}  // namespace

namespace XeSkinImprimante {

TServices& Services() {
  // Built on the first call, so hooks can be set from any start-up code without depending on the
  // order of static objects. One set of hooks serves all panels.
  static TServices s;
  return s;
}

// A blank between digits would make Entier stop early and give 0: "1 5" is refused, whereas "105"
// is read as 10.5 mm.
std::string BlancsEnZeros(std::string chiffres) {
  std::replace(chiffres.begin(), chiffres.end(), ' ', '0');
  return chiffres;
}

// Works out the strips the printer cannot reach on the four sides, in millimetres and as digit
// texts. At 600 dpi a strip of 100 pixels is 4.23 mm; with the added millimetre it becomes 5.23,
// cut to 5.2, and its text is "52".
TMargesMinimales CalculerMargesMinimales(const TMesuresImprimante& m, bool portrait) {
  // Millimetres per pixel on this axis. A printer that reports no pixels gives 0 instead of a
  // division by zero, and the margins then come out at the added millimetre alone.
  const double kx = m.LargeurPixels > 0 ? m.LargeurMm / m.LargeurPixels : 0;
  const double ky = m.HauteurPixels > 0 ? m.HauteurMm / m.HauteurPixels : 0;
  // The far strip is what remains of the physical sheet once the printable width and the near
  // offset are taken off: 4960 - 4760 - 100 leaves 100 pixels.
  const int xl = m.DecalageX, xr = m.LargeurPhysique - m.LargeurPixels - m.DecalageX;
  const int yt = m.DecalageY, yb = m.HauteurPhysique - m.HauteurPixels - m.DecalageY;
  // One millimetre added to each strip, cut to a tenth (a hair over, so
  // that 4.2 computed as 4.1999... stays 4.2).
  const auto mm = [](double k, int bande) { return std::trunc((k * bande + 1) * 10 + 1e-9) / 10; };
  TMargesMinimales r;
  if (portrait) {
    r.Gauche = mm(kx, xl), r.Droite = mm(kx, xr), r.Haut = mm(ky, yt), r.Bas = mm(ky, yb);
  } else {
    r.Bas = mm(kx, xl), r.Haut = mm(kx, xr), r.Gauche = mm(ky, yt), r.Droite = mm(ky, yb);
  }
  // Turns 5.2 mm into "52", the unit of the margin sets, so the text can be stored there as it is.
  // The same tiny addition as above guards the cut against a product that falls just under the
  // whole number.
  const auto texte = [](double v) {
    return std::to_string(static_cast<long>(std::trunc(v * 10 + 1e-9)));
  };
  r.TexteGauche = texte(r.Gauche), r.TexteDroite = texte(r.Droite);
  r.TexteHaut = texte(r.Haut), r.TexteBas = texte(r.Bas);
  return r;
}

// Each hook is filled only when it is still empty: one installed beforehand is kept, and a second
// call changes none of them.
void Initialiser() {
  Traduction::AjouterTextes(TextesXeSkinImprimante);
  TServices& s = Services();
  if (!s.NomImprimante)
    s.NomImprimante = [] {
      TZemPrinter& p = ZemPrinter();
      const std::vector<std::string>& l = p.GetPrinters();
      // With no printer the index is not even asked for. An index outside the list gives an empty
      // name too, which the panel shows as "Aucune".
      const int i = l.empty() ? -1 : p.GetPrinterIndex();
      return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(i)]
                                                      : std::string();
    };
  if (!s.CodePapier) s.CodePapier = [] { return ZemPrinter().NumeroPapier(); };
  if (!s.Mesures)
    s.Mesures = [] {
      // The page size is the printable area and the margins are added to it to get the physical
      // sheet, all in pixels. CalculerMargesMinimales relies on that split to find the right and
      // bottom strips.
      TZemPrinter& p = ZemPrinter();
      TMesuresImprimante m;
      const QMargins marges = p.Marges();
      m.LargeurPixels = p.GetPageWidth();
      m.HauteurPixels = p.GetPageHeight();
      m.DecalageX = marges.left();
      m.DecalageY = marges.top();
      m.LargeurPhysique = m.LargeurPixels + marges.left() + marges.right();
      m.HauteurPhysique = m.HauteurPixels + marges.top() + marges.bottom();
      // Held to at least 1 because it divides the two sizes below. The same resolution serves both
      // axes: 4760 pixels at 600 dpi make 201.5 mm.
      const int dpi = std::max(1, p.Resolution());
      m.LargeurMm = m.LargeurPixels * 25.4 / dpi;
      m.HauteurMm = m.HauteurPixels * 25.4 / dpi;
      return m;
    };
  if (!s.Polices) s.Polices = [] { return ZemPrinter().GetFonts(); };
  if (!s.Copies) s.Copies = [] { return ZemPrinter().GetCopies(); };
  // Orientation 2 is taken as landscape, and any other value as portrait.
  if (!s.Portrait) s.Portrait = [] { return ZemPrinter().GetOrientation() != 2; };
  // The printer's own set-up (paper, orientation) for the current printer.
  if (!s.Configurer)
    s.Configurer = [] {
      // The panel ignores the result and reads the printer again afterwards in either case, so a
      // cancelled set-up needs no special path.
      ZemPrinter().ProprietesImprimante();
      return true;
    };
}

}  // namespace XeSkinImprimante

// Controls are created first, the change handlers connected next and the starting values set last.
// Nothing is loaded here: the fonts, the printer's data and the saved record wait for
// DefinirNumeroImpression.
TXeSkinImprimante::TXeSkinImprimante(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("QRVCLImprimante1"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(5, 5, 5, 5);
  // The title band.
  BandeauTitre = new QLabel(this);
  BandeauTitre->setObjectName(QStringLiteral("BandeauTitre"));
  BandeauTitre->setFixedHeight(20);
  BandeauTitre->setAlignment(Qt::AlignCenter);
  BandeauTitre->setStyleSheet(QStringLiteral("background: teal; color: white; font-weight: bold"));
  v->addWidget(BandeauTitre);
  // The printer band.
  auto* bande = new QGridLayout;
  LabelImprimante = new QLabel(this);
  LabelImprimante->setObjectName(QStringLiteral("LabelImprimante"));
  LabelFormat = new QLabel(this);
  LabelFormat->setObjectName(QStringLiteral("LabelFormat"));
  ListeCopies = new QComboBox(this);
  ListeCopies->setObjectName(QStringLiteral("ListeCopies"));
  // Entry i stands for i + 1 copies. CopierDans adds that 1 and LireParametresImprimante takes it
  // off, so the list must start at 1 and have no gaps.
  for (int i = 1; i <= 50; ++i) ListeCopies->addItem(QString::number(i));
  CheckNoirEtBlanc = new QCheckBox(TexteCle("VclQrImprimanteImpressionNoirEtBlanc"), this);
  CheckNoirEtBlanc->setObjectName(QStringLiteral("CheckNoirEtBlanc"));
  BoutonConfiguration = new QPushButton(TexteCle("VclQrImprimanteConfiguration"), this);
  BoutonConfiguration->setObjectName(QStringLiteral("BoutonConfiguration"));
  bande->addWidget(LabelImprimante, 0, 0, 1, 2);
  bande->addWidget(BoutonConfiguration, 0, 2);
  bande->addWidget(LabelFormat, 1, 0, 1, 2);
  bande->addWidget(new QLabel(TexteCle("VclQrImprimanteNombreDeCopies"), this), 2, 0);
  bande->addWidget(ListeCopies, 2, 1);
  bande->addWidget(CheckNoirEtBlanc, 2, 2);
  v->addLayout(bande);
  // The data to print.
  GroupeDonneesAImprimer = new QGroupBox(Groupe("VclQrImprimanteRessourceAImprimer"), this);
  GroupeDonneesAImprimer->setObjectName(QStringLiteral("GroupeDonneesAImprimer"));
  auto* dv = new QVBoxLayout(GroupeDonneesAImprimer);
  auto* d = new QHBoxLayout;
  dv->addLayout(d);
  // The captions are kept without their counts, because the DefinirNombre methods rebuild
  // "Sélection (12)" from them; adding to the text shown would pile the counts up.
  libelles_ = {Traduire("VclQrImprimanteSelection"), Traduire("VclQrImprimanteExtraction"),
               Traduire("VclQrImprimanteTout")};
  ChoixSelection = new QRadioButton(VersQString(libelles_[0]), GroupeDonneesAImprimer);
  ChoixSelection->setObjectName(QStringLiteral("ChoixSelection"));
  ChoixExtraction = new QRadioButton(VersQString(libelles_[1]), GroupeDonneesAImprimer);
  ChoixExtraction->setObjectName(QStringLiteral("ChoixExtraction"));
  ChoixTout = new QRadioButton(VersQString(libelles_[2]), GroupeDonneesAImprimer);
  ChoixTout->setObjectName(QStringLiteral("ChoixTout"));
  for (QRadioButton* b : {ChoixSelection, ChoixExtraction, ChoixTout}) {
    d->addWidget(b);
    // A change of choice toggles two buttons, the one left and the one taken. Reacting to the
    // checked one alone makes ChoixClique run once. Since toggled also follows setChecked, a
    // choice made by code runs the owner's event as well.
    connect(b, &QRadioButton::toggled, this, [this](bool coche) {
      if (coche) ChoixClique();
    });
  }
  // The detail line: no print writes a detail yet, so its text is empty.
  LigneDetail = new QWidget(GroupeDonneesAImprimer);
  LigneDetail->setObjectName(QStringLiteral("LigneDetail"));
  auto* ld = new QHBoxLayout(LigneDetail);
  ld->setContentsMargins(0, 0, 0, 0);
  ld->addWidget(new QLabel(TexteCle("VclQrImprimanteDetail") + QStringLiteral(" :"), LigneDetail));
  TexteDetail = new QLabel(LigneDetail);
  TexteDetail->setFixedWidth(345);
  ld->addWidget(TexteDetail);
  ld->addStretch(1);
  LigneDetail->hide();
  dv->addWidget(LigneDetail);
  v->addWidget(GroupeDonneesAImprimer);
  // The tabs.
  Onglets = new QTabWidget(this);
  Onglets->setObjectName(QStringLiteral("Onglets"));
  auto* miseEnPage = new QWidget;
  auto* m = new QVBoxLayout(miseEnPage);
  auto* rangee = new QHBoxLayout;
  auto* police = new QGroupBox(Groupe("VclQrImprimantePolice"), miseEnPage);
  groupePolice_ = police;
  auto* p = new QHBoxLayout(police);
  ListePolices = new QComboBox(police);
  ListePolices->setObjectName(QStringLiteral("ListePolices"));
  ListeTailles = new QComboBox(police);
  ListeTailles->setObjectName(QStringLiteral("ListeTailles"));
  p->addWidget(ListePolices);
  p->addWidget(new QLabel(TexteCle("VclQrImprimanteTailleStandard"), police));
  p->addWidget(ListeTailles);
  auto* orientation = new QGroupBox(Groupe("VclQrImprimanteOrientation"), miseEnPage);
  groupeOrientation_ = orientation;
  auto* o = new QHBoxLayout(orientation);
  auto* radios = new QVBoxLayout;
  RadioPortrait = new QRadioButton(TexteCle("VclQrImprimantePortrait"), orientation);
  RadioPortrait->setObjectName(QStringLiteral("RadioPortrait"));
  RadioPaysage = new QRadioButton(TexteCle("VclQrImprimantePaysage"), orientation);
  RadioPaysage->setObjectName(QStringLiteral("RadioPaysage"));
  radios->addWidget(RadioPortrait);
  radios->addWidget(RadioPaysage);
  o->addLayout(radios);
  // Each orientation's picture beside the buttons, in the same place: only
  // that of the checked one shows.
  const auto image = [orientation](const char* nom) {
    auto* l = new QLabel(orientation);
    l->setObjectName(QLatin1String(nom));
    l->setPixmap(QPixmap::fromImage(
        Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom)));
    return l;
  };
  ImagePortrait = image("ImpPortrait");
  ImagePaysage = image("ImpPaysage");
  o->addWidget(ImagePortrait);
  o->addWidget(ImagePaysage);
  ImagePaysage->hide();
  auto* marges = new QGroupBox(Groupe("VclQrImprimanteMargescm"), miseEnPage);
  groupeMarges_ = marges;
  auto* g = new QGridLayout(marges);
  // Same side order as Minimum and Jeu: position c in this array, in the names and in Marges is
  // the side number passed to SortieMarge.
  const char* cles[] = {"VclQrImprimanteHaut", "VclQrImprimanteBas", "VclQrImprimanteGauche",
                        "VclQrImprimanteDroite"};
  const char* noms[] = {"MargeHaut", "MargeBas", "MargeGauche", "MargeDroite"};
  for (int c = 0; c < 4; ++c) {
    auto* e = new QLineEdit(marges);
    e->setObjectName(VersQString(noms[c]));
    e->setInputMask(QStringLiteral("9,99"));
    e->setMinimumWidth(60);
    e->setMaximumWidth(70);
    Marges[static_cast<std::size_t>(c)] = e;
    // Two sides per row, each a label and its field: side 3 (right) goes to row 1, columns 2 and
    // 3.
    g->addWidget(new QLabel(TexteCle(cles[c]), marges), c / 2, 2 * (c % 2));
    g->addWidget(e, c / 2, 2 * (c % 2) + 1);
    // The check waits until the field is left or Enter is pressed. Checked at each key, a margin
    // still being typed would be raised to the minimum under the user's hands.
    connect(e, &QLineEdit::editingFinished, this, [this, c] { SortieMarge(c); });
  }
  rangee->addWidget(police);
  rangee->addWidget(orientation);
  rangee->addWidget(marges);
  m->addLayout(rangee);
  auto* entete = new QGroupBox(Groupe("VclQrImprimanteTitreDePageEtPiedDePage"), miseEnPage);
  groupeEntete_ = entete;
  auto* e = new QGridLayout(entete);
  CheckDate = new QCheckBox(TexteCle("VclQrImprimanteDateEtHeure"), entete);
  CheckDate->setObjectName(QStringLiteral("CheckDate"));
  CheckNumeroPage = new QCheckBox(TexteCle("VclQrImprimanteNumeroPage"), entete);
  CheckNumeroPage->setObjectName(QStringLiteral("CheckNumeroPage"));
  CheckTitrePage = new QCheckBox(TexteCle("VclQrImprimanteTitreDepage"), entete);
  CheckTitrePage->setObjectName(QStringLiteral("CheckTitrePage"));
  EditTitrePage = new QLineEdit(entete);
  EditTitrePage->setObjectName(QStringLiteral("EditTitrePage"));
  EditTitrePage->setMaxLength(250);
  CheckPiedPage = new QCheckBox(TexteCle("VclQrImprimantePiedDepage"), entete);
  CheckPiedPage->setObjectName(QStringLiteral("CheckPiedPage"));
  EditPiedPage = new QLineEdit(entete);
  EditPiedPage->setObjectName(QStringLiteral("EditPiedPage"));
  EditPiedPage->setMaxLength(250);
  e->addWidget(CheckDate, 0, 0);
  e->addWidget(CheckNumeroPage, 0, 1);
  e->addWidget(CheckTitrePage, 1, 0);
  e->addWidget(EditTitrePage, 1, 1);
  e->addWidget(CheckPiedPage, 2, 0);
  e->addWidget(EditPiedPage, 2, 1);
  m->addWidget(entete);
  auto* listes = new QGroupBox(Groupe("VclQrImprimanteOptionDeListes"), miseEnPage);
  groupeListes_ = listes;
  auto* l = new QHBoxLayout(listes);
  CheckTraitSeparation = new QCheckBox(TexteCle("VclQrImprimanteTraitDeSeparationEntreLesLignes"), listes);
  CheckTraitSeparation->setObjectName(QStringLiteral("CheckTraitSeparation"));
  CheckTraitSeparationColonne =
      new QCheckBox(TexteCle("VclQrImprimanteTraitDeSeparationEntreLesColonnes"), listes);
  CheckTraitSeparationColonne->setObjectName(QStringLiteral("CheckTraitSeparationColonne"));
  CheckEncadrer = new QCheckBox(TexteCle("VclQrImprimanteEncadrerImpression"), listes);
  CheckEncadrer->setObjectName(QStringLiteral("CheckEncadrer"));
  // Their settings come from the print and from the saved settings only.
  CheckTraitSeparationColonne->hide();
  CheckEncadrer->hide();
  l->addWidget(CheckTraitSeparation);
  l->addWidget(CheckTraitSeparationColonne);
  l->addWidget(CheckEncadrer);
  m->addWidget(listes);
  // The print's own groups of this sheet go under the list options.
  ZoneMiseEnPage = new QVBoxLayout;
  m->addLayout(ZoneMiseEnPage);
  // The stretch comes after ZoneMiseEnPage, so groups added to that layout later stay packed under
  // the list options instead of dropping to the bottom.
  m->addStretch(1);
  // The order of the addTab calls gives the tab numbers used by setTabVisible: 0 layout, 1
  // content, 2 options, 3 other options. A tab inserted between them would shift what the display
  // setters act on.
  Onglets->addTab(miseEnPage, TexteCle("VclQrImprimanteMiseenpage"));
  auto* contenu = new QWidget;
  auto* c = new QVBoxLayout(contenu);
  GroupeContenu = new QGroupBox(Groupe("VclQrImprimanteGroupBoxContenu"), contenu);
  GroupeContenu->setObjectName(QStringLiteral("GroupeContenu"));
  ZoneContenu = new QVBoxLayout(GroupeContenu);
  ZemSelection = new TXeSkinTransfert(GroupeContenu);
  ZemSelection->setObjectName(QStringLiteral("ZemSelection"));
  ZemSelection->setMinimumHeight(190);
  ZemSelection->hide();
  ZoneContenu->addWidget(ZemSelection);
  // The chooser's events are relayed through the panel's own callbacks, looked up when the event
  // happens. A print can therefore set or replace them after the panel is built.
  ZemSelection->OnListeChange = [this](TXeSkinTransfert& t) {
    if (OnZemSelectionListeChange) OnZemSelectionListeChange(t);
  };
  // With no callback the answer is true: an element may pass. The two relays for the down and up
  // buttons answer the same way.
  ZemSelection->SurRequetePassage = [this](TXeSkinTransfert& t, std::uint32_t element) {
    return !OnZemSelectionSurRequetePassage || OnZemSelectionSurRequetePassage(t, element);
  };
  ZemSelection->SurAutoriserBoutonBas = [this](TXeSkinTransfert& t) {
    return !OnZemSelectionSurAutoriserBoutonBas || OnZemSelectionSurAutoriserBoutonBas(t);
  };
  ZemSelection->SurAutoriserBoutonHaut = [this](TXeSkinTransfert& t) {
    return !OnZemSelectionSurAutoriserBoutonHaut || OnZemSelectionSurAutoriserBoutonHaut(t);
  };
  c->addWidget(GroupeContenu);
  Onglets->addTab(contenu, TexteCle("VclQrImprimanteContenu"));
  auto* options = new QWidget;
  ZoneOptions = new QVBoxLayout(options);
  TexteOngletOptions = new QLabel(options);
  TexteOngletOptions->setObjectName(QStringLiteral("TexteOngletOptions"));
  TexteOngletOptions->setVisible(false);
  ZoneOptions->addWidget(TexteOngletOptions);
  Onglets->addTab(options, TexteCle("VclQrImprimanteOptions"));
  auto* autres = new QWidget;
  ZoneAutresOptions = new QVBoxLayout(autres);
  Onglets->addTab(autres, TexteCle("VclQrImprimanteAutresOptions"));
  // The print's own groups and no column chooser: "Autres Options" and
  // "Contenu" shown when a print fills them.
  Onglets->setTabVisible(1, false);
  Onglets->setTabVisible(3, false);
  v->addWidget(Onglets, 1);
  // The buttons, packed to the right.
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  // The position in Boutons differs from the code sent to Bouton: positions 0 to 3 send 3 (close),
  // 1 (preview), 2 (print) and 4 (mail). The form tests the codes, so moving a button on screen
  // must not change them.
  const char* clesBoutons[] = {"VclQrImprimanteFermer", "VclQrImprimanteApercu",
                               "VclQrImprimanteImprimer", "VclQrImprimanteMailer"};
  for (int b = 0; b < 4; ++b) {
    auto* bouton = new QPushButton(TexteCle(clesBoutons[b]), this);
    bouton->setObjectName(QStringLiteral("Bouton%1").arg(b));
    Boutons[static_cast<std::size_t>(b)] = bouton;
    boutons->addWidget(bouton);
  }
  Boutons[3]->setVisible(false);
  connect(Boutons[0], &QPushButton::clicked, this, [this] { Bouton(3); });
  connect(Boutons[1], &QPushButton::clicked, this, [this] { Bouton(1); });
  connect(Boutons[2], &QPushButton::clicked, this, [this] { Bouton(2); });
  connect(Boutons[3], &QPushButton::clicked, this, [this] { Bouton(4); });
  v->addLayout(boutons);

  // Each change into the report, then saved.
  connect(CheckNoirEtBlanc, &QCheckBox::toggled, this, [this](bool) {
    // The report is brought up to date before the print's handler runs, so the handler sees the
    // new colour setting; saving comes last and picks up what the handler may have changed in the
    // panel.
    Changement();
    if (pret_) SousGarde(pret_, NoirEtBlancOnClickButton);
    EnregistrerParametres();
  });
  // These boxes react to toggled, which a click and a setChecked both cause. The panel's setters
  // therefore update the report and the record without doing it themselves.
  for (QCheckBox* b : {CheckDate, CheckNumeroPage, CheckTraitSeparation, CheckTraitSeparationColonne,
                       CheckEncadrer})
    connect(b, &QCheckBox::toggled, this, [this](bool) {
      Changement();
      EnregistrerParametres();
    });
  connect(CheckTitrePage, &QCheckBox::toggled, this, [this](bool coche) {
    // The text stays in the disabled field, and it is still copied and saved, so ticking the box
    // again brings it back.
    EditTitrePage->setEnabled(coche);
    Changement();
    EnregistrerParametres();
  });
  connect(CheckPiedPage, &QCheckBox::toggled, this, [this](bool coche) {
    EditPiedPage->setEnabled(coche);
    Changement();
    EnregistrerParametres();
  });
  for (QLineEdit* t : {EditTitrePage, EditPiedPage})
    connect(t, &QLineEdit::textChanged, this, [this] {
      Changement();
      EnregistrerParametres();
    });
  // An index change also happens while a list is cleared or refilled. RemplirTailles and
  // DefinirNumeroImpression raise restauration_ for that time, so that a passing index is not
  // saved.
  for (QComboBox* b : {ListePolices, ListeTailles, ListeCopies})
    connect(b, &QComboBox::currentIndexChanged, this, [this] {
      Changement();
      EnregistrerParametres();
    });
  // Uses clicked and not toggled because Orientation checks the button itself: toggled would call
  // it again from inside, and also for the button being unchecked.
  connect(RadioPortrait, &QRadioButton::clicked, this, [this] { Orientation(true); });
  connect(RadioPaysage, &QRadioButton::clicked, this, [this] { Orientation(false); });
  connect(BoutonConfiguration, &QPushButton::clicked, this, [this] {
    // The printer's set-up opens only on a ready panel with a report attached. CalculEnCours is
    // raised for just the time of that call.
    if (pret_ && Etat) {
      Etat->CalculEnCours = true;
      if (XeSkinImprimante::Services().Configurer) XeSkinImprimante::Services().Configurer();
      Etat->CalculEnCours = false;
    }
    // With a report attached, the copies and the orientation chosen in the set-up replace those of
    // the panel; without one, only the printer's name, paper and minimums are read again.
    LireParametresImprimante(Etat != nullptr);
    // Another paper or printer can have wider unprintable strips, so the four margins shown are
    // held to the new minimums. MargeOnExit is called for the four sides too, as if each field had
    // been left.
    for (int k = 0; k < 4; ++k) SortieMarge(k);
    SousGarde(pret_, ConfigurationOnClickButton);
  });
  CheckDate->setChecked(true);
  CheckNumeroPage->setChecked(true);
  EditTitrePage->setEnabled(false);
  EditPiedPage->setEnabled(false);
  // setChecked does not emit clicked, so Orientation does not run yet: the margin fields stay
  // empty until the settings are restored.
  RadioPortrait->setChecked(true);
  RemplirTailles();
}

// Refills the size list and goes back to the default size, losing the one chosen. An entry's index
// is its size less tailleMin_.
void TXeSkinImprimante::RemplirTailles() {
  // The former value is put back at the end rather than false, since this also runs inside
  // RestaurerParametres, where saving must stay blocked until the last control is set.
  const bool avant = restauration_;
  restauration_ = true;
  ListeTailles->clear();
  for (int t = tailleMin_; t <= tailleMax_; ++t) ListeTailles->addItem(QString::number(t));
  // The default is 8 points when the range holds it: from 6 to 20 the index is 8 - 6 = 2. A range
  // without 8, such as 10 to 14, starts on its first size.
  if (tailleMax_ < tailleMin_)
    ListeTailles->setCurrentIndex(-1);
  else if (tailleMax_ < 8 || tailleMin_ > 8)
    ListeTailles->setCurrentIndex(0);
  else
    ListeTailles->setCurrentIndex(8 - tailleMin_);
  restauration_ = avant;
}

void TXeSkinImprimante::SetTailleFontMin(int taille) {
  // 1 to 39 only (so that 40, the first maximum, cannot be written back).
  if (taille < 1 || taille > 39) return;
  // The minimum cannot pass the current maximum: with 6 to 10, asking for 12 gives 10. To move the
  // range up, set the maximum first; to move it down, the minimum first.
  tailleMin_ = std::min(taille, tailleMax_);
  RemplirTailles();
}

void TXeSkinImprimante::SetTailleFontMax(int taille) {
  if (taille < 1 || taille > 39) return;
  // A maximum under the current minimum is raised to it, so the list keeps at least one size.
  tailleMax_ = std::max(taille, tailleMin_);
  RemplirTailles();
}

// Meaningful only with a size selected: index -1 would give one less than the minimum, which is
// why CopierDans tests the index first.
int TXeSkinImprimante::TaillePolice() const { return ListeTailles->currentIndex() + tailleMin_; }

// Opens the panel for one print. The order matters: lists filled, minimums measured, record
// restored, content chooser filled, and only then the panel made ready. The range of sizes should
// be set before this, because the restored record holds an index in that list.
void TXeSkinImprimante::DefinirNumeroImpression(std::int32_t numero) {
  NumeroImpression = static_cast<std::uint32_t>(numero);
  // Kept false until the end, so that restoring the record sets off neither button clicks nor the
  // orientation and colour events.
  pret_ = false;
  restauration_ = true;
  ListePolices->clear();
  std::vector<std::string> polices =
      XeSkinImprimante::Services().Polices ? XeSkinImprimante::Services().Polices()
                                           : std::vector<std::string>{};
  std::sort(polices.begin(), polices.end());
  for (const std::string& p : polices) ListePolices->addItem(VersQString(p));
  // Arial is added when the printer does not list it, so the search on the next line finds an
  // entry and the list starts with a valid font.
  if (ListePolices->findText(QStringLiteral("Arial")) < 0) ListePolices->insertItem(0, QStringLiteral("Arial"));
  ListePolices->setCurrentIndex(ListePolices->findText(QStringLiteral("Arial")));
  RemplirTailles();
  ListeCopies->setCurrentIndex(0);
  restauration_ = false;
  // The minimums known before the saved margins are held to them.
  if (XeSkinImprimante::Services().Mesures)
    XeSkinImprimante::MargesMinimales =
        XeSkinImprimante::CalculerMargesMinimales(XeSkinImprimante::Services().Mesures(), true);
  // Runs once the lists are full, because it looks the saved font up by name and the saved size by
  // index.
  RestaurerParametres();
  // Comes after the restoration so that the print can fill the chooser from its saved options,
  // which LireOptions reads from the record just loaded. The content tab appears only for a print
  // that sets this callback.
  if (OnDefinirContenuListe) {
    ZemSelection->Vider();
    OnDefinirContenuListe(*ZemSelection);
    ZemSelection->show();
    SetContenu_Affichage(true);
  }
  pret_ = true;
  // Passing false keeps the restored copies and orientation: the printer gives only its name,
  // paper and minimums here.
  LireParametresImprimante(false);
}

std::string TXeSkinImprimante::NomFormatPapier(int code) {
  const std::string nom = vclprint::NomCourtPapier(code);
  return nom.empty() ? Traduire("VclQrImprimanteFormatInconnu") : nom;
}

QPageSize::PageSizeId TXeSkinImprimante::FormatPapierEtat(int code) {
  // The toolkit's page sizes know the Windows numbers; the reserved ones
  // and those past 68 take the report's default, A4.
  const QPageSize::PageSizeId id =
      code >= 1 && code <= 68 ? QPageSize::id(code) : QPageSize::Custom;
  return id == QPageSize::Custom ? QPageSize::A4 : id;
}

void TXeSkinImprimante::LireParametresImprimante(bool avecCopiesEtOrientation) {
  const XeSkinImprimante::TServices& s = XeSkinImprimante::Services();
  const std::string nom = s.NomImprimante ? s.NomImprimante() : std::string();
  // The label shows rich text, so the name is escaped: a printer name holding "<" or "&" would
  // otherwise be read as markup.
  LabelImprimante->setText(TexteCle("VclQrImprimanteImprimante") + QStringLiteral(" <b>") +
                           (nom.empty() ? TexteCle("VclQrImprimanteAucune") : VersQString(nom)).toHtmlEscaped() +
                           QStringLiteral("</b>"));
  const int code = s.CodePapier ? s.CodePapier() : 0;
  LabelFormat->setText(TexteCle("VclQrImprimanteFormat") + QStringLiteral(" : <b>") +
                       VersQString(NomFormatPapier(code)).toHtmlEscaped() + QStringLiteral("</b>"));
  // Kept in the panel as well as in the attached report, because CopierDans also fills reports
  // that were not attached when the printer was read.
  papier_ = FormatPapierEtat(code);
  if (Etat) Etat->Papier = papier_;
  if (s.Mesures)
    XeSkinImprimante::MargesMinimales =
        XeSkinImprimante::CalculerMargesMinimales(s.Mesures(), selectionPortrait_);
  if (avecCopiesEtOrientation && Etat) {
    // The printer's copies held to the list's 1 to 50.
    ListeCopies->setCurrentIndex(std::clamp(s.Copies ? s.Copies() : 1, 1, 50) - 1);
    // May go through Orientation, which shows the other margin set and runs the owner's
    // orientation event when the panel is ready.
    SetSelectionPortrait(s.Portrait ? s.Portrait() : true);
  }
}

// Copies the whole panel and not just the control that changed, so handlers need not know which
// field of the report they affect. Without an attached report it does nothing.
void TXeSkinImprimante::Changement() {
  if (Etat) CopierDans(*Etat);
}

// Switches the margin fields to the set of that orientation, raises those under the minimum, then
// updates the report, tells the owner and saves. The other set keeps its values for the way back.
void TXeSkinImprimante::Orientation(bool portrait) {
  // Set before anything else, since CopierDans and the picture follow this field and not the radio
  // buttons.
  selectionPortrait_ = portrait;
  (portrait ? RadioPortrait : RadioPaysage)->setChecked(true);
  MontrerImageOrientation();
  std::array<std::string, 4>& jeu = Jeu(portrait);
  for (int c = 0; c < 4; ++c) {
    const auto k = static_cast<std::size_t>(c);
    // The set holds tenths of a millimetre and the minimum is in millimetres: "30" is 3.0, and
    // under a minimum of 5.2 it becomes "52", shown as "0,52".
    if (Entier(jeu[k]) / 10.0 < Minimum(c, portrait, XeSkinImprimante::MargesMinimales))
      jeu[k] = TexteMinimum(c, portrait, XeSkinImprimante::MargesMinimales);
    // Text set by code does not emit editingFinished, so SortieMarge is not run from here.
    Marges[k]->setText(EnCentimetres(jeu[k]));
  }
  Changement();
  // The event runs after the report is updated and before the record is saved, so settings the
  // owner changes in answer are saved too.
  if (pret_) SousGarde(pret_, portrait ? PortraitOnClickButton : PaysageOnClickButton);
  EnregistrerParametres();
}

void TXeSkinImprimante::MontrerImageOrientation() {
  ImagePortrait->setVisible(selectionPortrait_);
  ImagePaysage->setVisible(!selectionPortrait_);
}

void TXeSkinImprimante::SetSelectionPortrait(bool portrait) {
  // When the orientation is already the right one, the owner's event, the check of the margins and
  // the saving are skipped: the picture and the report are simply refreshed. The button is tested
  // too, in case it does not yet match the field.
  if (portrait == selectionPortrait_ && (portrait ? RadioPortrait : RadioPaysage)->isChecked()) {
    MontrerImageOrientation();
    Changement();
    return;
  }
  Orientation(portrait);
}

// Takes a margin field into the set of the current orientation. "1,05" is read as 105, or 10.5 mm,
// and kept if it reaches the minimum; otherwise the minimum replaces it in both the set and the
// field.
void TXeSkinImprimante::SortieMarge(int cote) {
  const auto k = static_cast<std::size_t>(cote);
  const std::string chiffres = Chiffres(Marges[k]);
  std::array<std::string, 4>& jeu = Jeu(selectionPortrait_);
  if (Entier(chiffres) / 10.0 < Minimum(cote, selectionPortrait_, XeSkinImprimante::MargesMinimales)) {
    jeu[k] = TexteMinimum(cote, selectionPortrait_, XeSkinImprimante::MargesMinimales);
    Marges[k]->setText(EnCentimetres(jeu[k]));
  } else {
    // Going through Entier drops leading zeros: "052" is stored as "52", the same form as the
    // minimum texts.
    jeu[k] = std::to_string(Entier(chiffres));
  }
  Changement();
  if (MargeOnExit) MargeOnExit(cote);
  EnregistrerParametres();
}

// Same numbers as Choix returns: 2 selection, 1 extraction, and any other value everything.
QRadioButton* TXeSkinImprimante::ChoixDe(int n) const {
  return n == 2 ? ChoixSelection : n == 1 ? ChoixExtraction : ChoixTout;
}

void TXeSkinImprimante::ChoixClique() {
  // Saved before the owner's event, so that a handler which reads the record finds the new choice.
  // While a record is being restored nothing is saved, but the event still runs.
  EnregistrerParametres();
  const std::function<void()>& evenement = ChoixSelection->isChecked()    ? OnChkSelectionClick
                                           : ChoixExtraction->isChecked() ? OnChkExtractionClick
                                                                          : OnChkToutClick;
  if (evenement) evenement();
}

// Gives 0 when no button is checked as well, which Cocher can bring about; such a panel counts as
// "Tout".
std::uint8_t TXeSkinImprimante::Choix() const {
  if (ChoixSelection->isChecked()) return 2;
  if (ChoixExtraction->isChecked()) return 1;
  return 0;
}

bool TXeSkinImprimante::NoirEtBlanc() const { return CheckNoirEtBlanc->isChecked(); }

void TXeSkinImprimante::DefinirNombreSelection(std::uint32_t n, bool avecNombre) {
  const bool etaitCoche = ChoixSelection->isChecked();
  ChoixSelection->setEnabled(n != 0);
  // An empty selection cannot stay the choice: it passes to the extraction when that one is
  // enabled and not hidden, else to "Tout". ChoixPossible then corrects the result if "Tout"
  // itself is disabled.
  if (n == 0 && etaitCoche)
    (ChoixExtraction->isEnabled() && !ChoixExtraction->isHidden() ? ChoixExtraction : ChoixTout)
        ->setChecked(true);
  // Its own caption and the latest count, however often it is given.
  if (avecNombre) ChoixSelection->setText(VersQString(libelles_[0] + " (" + std::to_string(n) + ")"));
  ChoixPossible();
}

void TXeSkinImprimante::DefinirNombreExtraction(std::uint32_t n, bool avecNombre) {
  const bool etaitCoche = ChoixExtraction->isChecked();
  ChoixExtraction->setEnabled(n != 0);
  // Falls back the other way round from the selection: "Tout" first, then the selection.
  if (n == 0 && etaitCoche)
    (ChoixTout->isEnabled() && !ChoixTout->isHidden() ? ChoixTout : ChoixSelection)->setChecked(true);
  if (avecNombre) ChoixExtraction->setText(VersQString(libelles_[1] + " (" + std::to_string(n) + ")"));
  // A panel left with nothing checked starts on the selection, which ChoixPossible moves on if it
  // is disabled.
  if (!ChoixSelection->isChecked() && !ChoixExtraction->isChecked() && !ChoixTout->isChecked())
    ChoixSelection->setChecked(true);
  ChoixPossible();
}

void TXeSkinImprimante::ChoixPossible() {
  // A choice that cannot be made is never the one checked: the first that
  // can, extraction first.
  QRadioButton* coche = ChoixSelection->isChecked()    ? ChoixSelection
                        : ChoixExtraction->isChecked() ? ChoixExtraction
                        : ChoixTout->isChecked()       ? ChoixTout
                                                       : nullptr;
  // Leaves a valid choice alone, so giving the counts does not undo what the user or the record
  // chose. With nothing checked it goes on and picks one.
  if (coche && coche->isEnabled()) return;
  // Tests isHidden and not isVisible: before the form is shown isVisible is false for its
  // children, and no choice would be found. If none of the three qualifies, the checks stay as
  // they are.
  for (QRadioButton* b : {ChoixExtraction, ChoixTout, ChoixSelection})
    if (b->isEnabled() && !b->isHidden()) {
      b->setChecked(true);
      return;
    }
}

void TXeSkinImprimante::DefinirNombreTout(std::uint32_t n, bool avecNombre) {
  // The permission is remembered apart from the count: after AutoriserTout(false), a count of 30
  // still leaves the button disabled.
  ChoixTout->setEnabled(n != 0 && toutAutorise_);
  // With nothing at all to print, "Tout" is checked although it is disabled, and ChoixPossible is
  // skipped below because it would move the choice elsewhere.
  if (n == 0) ChoixTout->setChecked(true);
  if (avecNombre) ChoixTout->setText(VersQString(libelles_[2] + " (" + std::to_string(n) + ")"));
  if (n != 0) ChoixPossible();
}

void TXeSkinImprimante::AutoriserTout(bool autoriser) {
  toutAutorise_ = autoriser;
  // The count is not known here, so allowing "Tout" enables it whatever the last count was; a
  // DefinirNombreTout given afterwards settles the button's state.
  ChoixTout->setEnabled(autoriser);
  if (!autoriser && ChoixTout->isChecked())
    (ChoixExtraction->isEnabled() ? ChoixExtraction : ChoixSelection)->setChecked(true);
  ChoixPossible();
}

// Changes the button's state only: the checked choice is not moved, and the next
// DefinirNombreSelection sets the state again from its count.
void TXeSkinImprimante::AutoriserSelection(bool autoriser) { ChoixSelection->setEnabled(autoriser); }
void TXeSkinImprimante::AutoriserExtraction(bool autoriser) { ChoixExtraction->setEnabled(autoriser); }

void TXeSkinImprimante::CocherSelection(bool cocher) { Cocher(ChoixSelection, cocher); }
void TXeSkinImprimante::CocherExtraction(bool cocher) { Cocher(ChoixExtraction, cocher); }
void TXeSkinImprimante::CocherTout(bool cocher) { Cocher(ChoixTout, cocher); }

void TXeSkinImprimante::Cocher(QRadioButton* choix, bool cocher) {
  if (cocher) {
    choix->setChecked(true);
    return;
  }
  // An exclusive radio button cannot be unchecked on its own: the
  // exclusion is lifted for the time of it, so that none may be checked.
  const bool exclusif = choix->autoExclusive();
  choix->setAutoExclusive(false);
  // The toggled signal this causes carries false, which the handler ignores, so unchecking neither
  // saves nor runs an owner's event.
  choix->setChecked(false);
  choix->setAutoExclusive(exclusif);
}

void TXeSkinImprimante::AfficherTout(bool afficher) { ChoixTout->setVisible(afficher); }
bool TXeSkinImprimante::EstCocheTout() const { return ChoixTout->isChecked(); }

// Replaces the base caption too, so later counts are added to the new text. The count shown
// disappears until DefinirNombreSelection is called again.
void TXeSkinImprimante::DefinirLibelleSelection(const std::string& texte) {
  libelles_[0] = texte;
  ChoixSelection->setText(VersQString(texte));
}
void TXeSkinImprimante::DefinirLibelleExtraction(const std::string& texte) {
  libelles_[1] = texte;
  ChoixExtraction->setText(VersQString(texte));
}
void TXeSkinImprimante::DefinirLibelleTout(const std::string& texte) {
  libelles_[2] = texte;
  ChoixTout->setText(VersQString(texte));
}

void TXeSkinImprimante::AfficherChoixRessources(bool afficher) {
  GroupeDonneesAImprimer->setVisible(afficher);
}

// Acts on the orientation group alone; the fonts, margins and other groups of the sheet have their
// own setters.
void TXeSkinImprimante::SetMiseEnPageAffichage(bool v) { groupeOrientation_->setVisible(v); }
void TXeSkinImprimante::SetMargesAffichage(bool v) { groupeMarges_->setVisible(v); }
void TXeSkinImprimante::SetPoliceAffichage(bool v) { groupePolice_->setVisible(v); }
void TXeSkinImprimante::SetOptionsDeListeAffichage(bool v) { groupeListes_->setVisible(v); }
void TXeSkinImprimante::SetB_DetailRessources(bool v) { LigneDetail->setVisible(v); }

// Stops typing only: the margins are still held to the minimums, copied into the report and saved.
void TXeSkinImprimante::AutoriserMarges(bool autoriser) {
  for (QLineEdit* e : Marges) e->setEnabled(autoriser);
}
void TXeSkinImprimante::AfficherNoirEtBlanc(bool afficher) { CheckNoirEtBlanc->setVisible(afficher); }
void TXeSkinImprimante::AfficherEntetePied(bool afficher) { groupeEntete_->setVisible(afficher); }
void TXeSkinImprimante::AutoriserTitrePage(bool autoriser) { CheckTitrePage->setEnabled(autoriser); }
void TXeSkinImprimante::AutoriserPaysage(bool autoriser) { RadioPaysage->setEnabled(autoriser); }

// Goes through the box, so its toggled handler updates the report, runs the print's event when the
// panel is ready, and saves. Setting the value it already has does nothing.
void TXeSkinImprimante::SetImprimerNoirEtBlanc(bool v) { CheckNoirEtBlanc->setChecked(v); }
void TXeSkinImprimante::SetImprimerTraitSeparation(bool v) { CheckTraitSeparation->setChecked(v); }
void TXeSkinImprimante::SetImprimerTraitSeparationColonne(bool v) {
  CheckTraitSeparationColonne->setChecked(v);
}
void TXeSkinImprimante::SetEncadreImpression(bool v) { CheckEncadrer->setChecked(v); }
void TXeSkinImprimante::SetDateAffichage(bool v) { CheckDate->setChecked(v); }
void TXeSkinImprimante::SetNumeroPageAffichage(bool v) { CheckNumeroPage->setChecked(v); }

void TXeSkinImprimante::SetA_Titre(const std::string& t) { BandeauTitre->setText(VersQString(t)); }
void TXeSkinImprimante::SetBandeauTitreAffichage(bool v) { BandeauTitre->setVisible(v); }

void TXeSkinImprimante::SetContenu_Affichage(bool v) {
  // The group and its tab are switched together, because the tab starts hidden and showing the
  // group alone would not make it reachable.
  GroupeContenu->setVisible(v);
  Onglets->setTabVisible(1, v);
}
void TXeSkinImprimante::SetOptions_Affichage(bool v) { Onglets->setTabVisible(2, v); }
void TXeSkinImprimante::SetOptions2_Affichage(bool v) { Onglets->setTabVisible(3, v); }
void TXeSkinImprimante::SetBoutonMailAffichage(bool v) { Boutons[3]->setVisible(v); }

void TXeSkinImprimante::SetEnteteAffichage(bool v) { CheckTitrePage->setChecked(v); }
void TXeSkinImprimante::SetPiedAffichage(bool v) { CheckPiedPage->setChecked(v); }
void TXeSkinImprimante::SetA_TitrePage(const std::string& t) { EditTitrePage->setText(VersQString(t)); }
void TXeSkinImprimante::SetA_PiedPage(const std::string& t) { EditPiedPage->setText(VersQString(t)); }
std::string TXeSkinImprimante::A_TitrePage() const { return DepuisQString(EditTitrePage->text()); }
std::string TXeSkinImprimante::A_PiedPage() const { return DepuisQString(EditPiedPage->text()); }

void TXeSkinImprimante::AjouterGroupeOptions(QWidget* groupe) { ZoneMiseEnPage->addWidget(groupe); }

void TXeSkinImprimante::AjouterGroupeOngletAutresOptions(QWidget* groupe) {
  ZoneAutresOptions->addWidget(groupe);
}

void TXeSkinImprimante::AjouterGroupeContenu(QWidget* groupe) { ZoneContenu->addWidget(groupe); }

// An empty text hides the label, so that it leaves no gap above the groups added to the sheet.
void TXeSkinImprimante::DefinirTexteOngletOptions(const std::string& texte) {
  TexteOngletOptions->setText(VersQString(texte));
  TexteOngletOptions->setVisible(!texte.empty());
}

void TXeSkinImprimante::AjouterGroupeOngletOptions(QWidget* groupe) {
  ZoneOptions->addWidget(groupe);
}

void TXeSkinImprimante::Bouton(int bouton) {
  // A click while an event of the panel runs, or after "Fermer", does nothing.
  if (!pret_) return;
  // Lowered while the owner's handler runs, so a second click during a preview or a print is
  // dropped instead of starting another.
  pret_ = false;
  if (bouton == 4) {
    if (MailOnClickButton) MailOnClickButton();
  } else if (OnClickButton) {
    OnClickButton(bouton);
  }
  // After code 3 the flag stays down, so clicks that arrive while the form is closing are ignored.
  if (bouton != 3) pret_ = true;
}

// Used when the print has no usable record. Runs inside RestaurerParametres with saving blocked,
// so the defaults are not written until something is changed or saved later.
void TXeSkinImprimante::ParametresParDefaut() {
  if (Etat) {
    Etat->MargeHaut = 10, Etat->MargeBas = 20, Etat->MargeGauche = 10, Etat->MargeDroite = 10;
    // The attached report decides the first orientation; without one the panel keeps its current
    // one.
    selectionPortrait_ = Etat->Portrait;
  }
  CheckNoirEtBlanc->setChecked(false);
  CheckDate->setChecked(true);
  CheckNumeroPage->setChecked(true);
  // A first use starts on "Sélection"; the counts move it when it is empty.
  ChoixSelection->setChecked(true);
  RemplirTailles();
  // 10 mm on the sides and 20 mm at the bottom, in tenths. In landscape the 20 mm goes to the
  // right, the side that Minimum holds to the portrait bottom.
  XeSkinImprimante::MargesPortrait = {"100", "200", "100", "100"};
  XeSkinImprimante::MargesPaysage = {"100", "100", "100", "200"};
  Orientation(selectionPortrait_);
  // Called last, so that the print's own defaults win over the general ones above.
  if (OnInitialiserLesParametres) OnInitialiserLesParametres();
}

void TXeSkinImprimante::RestaurerParametres() {
  // The setChecked and setText calls below run the change handlers. Without this flag the first of
  // them would save a half-restored panel over the record being read.
  restauration_ = true;
  const std::optional<TParametresImpression> lu =
      NumeroImpression != 0 ? ParametresImpression::Lire(static_cast<std::int32_t>(NumeroImpression))
                            : std::nullopt;
  // A record is accepted only if the number written inside it matches the print asked for; a
  // missing or foreign one leads to the defaults.
  const bool applicable = lu && ParametresImpression::LireReglages(*lu).Numero == NumeroImpression;
  enregistres_ = applicable;
  // The whole record is kept, not just its settings, because the print's option bytes are read
  // from it by LireOptions and written back with it.
  parametres_ = applicable ? *lu : TParametresImpression{};
  if (!applicable) {
    ParametresParDefaut();
  } else {
    const TReglagesImprimante r = ParametresImpression::LireReglages(parametres_);
    CheckNoirEtBlanc->setChecked(r.NoirEtBlanc);
    // A saved font that this printer does not offer gives way to the first of the list.
    const int police = ListePolices->findText(VersQString(r.Police));
    ListePolices->setCurrentIndex(police >= 0 ? police : 0);
    // A size index outside the list (another range, a damaged record):
    // the default size.
    if (r.IndexTaille >= 0 && r.IndexTaille < ListeTailles->count())
      ListeTailles->setCurrentIndex(r.IndexTaille);
    else
      RemplirTailles();
    // Both sets are loaded before Orientation, which shows the one in use and raises it to the
    // current printer's minimums.
    for (std::size_t c = 0; c < 4; ++c) {
      XeSkinImprimante::MargesPortrait[c] = std::to_string(r.MargesPortrait[c]);
      XeSkinImprimante::MargesPaysage[c] = std::to_string(r.MargesPaysage[c]);
    }
    Orientation(r.Portrait);
    CheckTitrePage->setChecked(r.Entete);
    EditTitrePage->setText(VersQString(r.TitrePage));
    CheckPiedPage->setChecked(r.Pied);
    EditPiedPage->setText(VersQString(r.PiedPage));
    CheckTraitSeparation->setChecked(r.TraitSeparation);
    // The three tests run in this order and the buttons exclude one another, so the last flag set
    // wins. A record with none of the three set ends on "Tout".
    if (r.Selection) ChoixSelection->setChecked(true);
    if (r.Extraction) ChoixExtraction->setChecked(true);
    if (r.Tout || (!r.Selection && !r.Extraction)) ChoixTout->setChecked(true);
    CheckDate->setChecked(r.Date);
    CheckEncadrer->setChecked(r.Encadre);
    CheckTraitSeparationColonne->setChecked(r.TraitSeparationColonne);
    CheckNumeroPage->setChecked(r.NumeroPage);
  }
  restauration_ = false;
  // The handlers have already copied the panel several times on the way; this last copy makes sure
  // the report matches the final state even if no control changed.
  Changement();
}

void TXeSkinImprimante::EnregistrerParametres() {
  // Saves nothing while the controls are being filled, nor for a panel with no print number, which
  // has no record to go to.
  if (restauration_ || NumeroImpression == 0) return;
  TReglagesImprimante r;
  r.Numero = NumeroImpression;
  r.NoirEtBlanc = CheckNoirEtBlanc->isChecked();
  r.Police = DepuisQString(ListePolices->currentText()).substr(0, 50);
  // The position in the list is saved, not the size: index 2 means 8 points with a minimum of 6
  // but 12 with a minimum of 10. Changing a print's range therefore changes what its old records
  // mean.
  r.IndexTaille = ListeTailles->currentIndex();
  r.Portrait = RadioPortrait->isChecked();
  // Both sets are saved, whichever orientation is shown, so that each keeps its own margins from
  // one run to the next.
  for (std::size_t c = 0; c < 4; ++c) {
    r.MargesPortrait[c] = Entier(XeSkinImprimante::MargesPortrait[c]);
    r.MargesPaysage[c] = Entier(XeSkinImprimante::MargesPaysage[c]);
  }
  r.Entete = CheckTitrePage->isChecked();
  r.TitrePage = A_TitrePage().substr(0, 250);
  r.Pied = CheckPiedPage->isChecked();
  r.PiedPage = A_PiedPage().substr(0, 250);
  r.TraitSeparation = CheckTraitSeparation->isChecked();
  r.Selection = ChoixSelection->isChecked();
  r.Extraction = ChoixExtraction->isChecked();
  r.Tout = ChoixTout->isChecked();
  r.Date = CheckDate->isChecked();
  r.Encadre = CheckEncadrer->isChecked();
  r.TraitSeparationColonne = CheckTraitSeparationColonne->isChecked();
  r.NumeroPage = CheckNumeroPage->isChecked();
  // The settings are written into the record held in memory, which also carries the print's
  // options, so both reach the store in one write.
  ParametresImpression::EcrireReglages(parametres_, r);
  if (ParametresImpression::Ecrire(static_cast<std::int32_t>(NumeroImpression), parametres_))
    enregistres_ = true;
}

// Gives back as many bytes as there are defaults. Without a saved record the defaults are returned
// untouched; with one, the bytes come from the record's option area, and those past its end stay
// 0.
std::vector<std::uint8_t> TXeSkinImprimante::LireOptions(
    const std::vector<std::uint8_t>& defauts) const {
  if (!enregistres_) return defauts;
  std::vector<std::uint8_t> o(defauts.size());
  for (std::size_t i = 0;
       i < o.size() && TParametresImpression::DebutOptions + i < TParametresImpression::Taille; ++i)
    o[i] = parametres_.Octets[TParametresImpression::DebutOptions + i];
  return o;
}

void TXeSkinImprimante::EnregistrerOptions(const std::vector<std::uint8_t>& options) {
  // Options that do not fit in the record are dropped, and a shorter list leaves the bytes after
  // it as they were. A print that adds an option should add it at the end, so that old records
  // keep their meaning.
  for (std::size_t i = 0;
       i < options.size() && TParametresImpression::DebutOptions + i < TParametresImpression::Taille;
       ++i)
    parametres_.Octets[TParametresImpression::DebutOptions + i] = options[i];
  EnregistrerParametres();
}

// Fills both the attached report, at each change, and the fresh report a form builds once it has
// closed. It reads the panel and changes nothing in it.
void TXeSkinImprimante::CopierDans(TQRVCLReport& report) const {
  report.Couleur = !NoirEtBlanc();
  report.Copies = ListeCopies->currentIndex() + 1;
  report.Papier = papier_;
  // An empty font list leaves the report's own font, and an unselected size its own size. This
  // covers the moments when the lists are being refilled.
  if (!ListePolices->currentText().isEmpty()) report.NomPolice = DepuisQString(ListePolices->currentText());
  if (ListeTailles->currentIndex() >= 0) report.TaillePolice = TaillePolice();
  report.Portrait = selectionPortrait_;
  const std::array<std::string, 4>& jeu = Jeu(selectionPortrait_);
  double* marges[] = {&report.MargeHaut, &report.MargeBas, &report.MargeGauche, &report.MargeDroite};
  // Held to the minimum once more, because the printer may have been read again since the margins
  // were checked. "52" becomes 5.2, and a text that is not a number becomes 0 and so takes the
  // minimum.
  for (int c = 0; c < 4; ++c)
    *marges[c] = std::max(Entier(jeu[static_cast<std::size_t>(c)]) / 10.0,
                          Minimum(c, selectionPortrait_, XeSkinImprimante::MargesMinimales));
  report.ImprimeEnteteDePage = CheckTitrePage->isChecked();
  report.TitrePage = A_TitrePage();
  report.ImprimePiedDePage = CheckPiedPage->isChecked();
  // A footer left empty takes the print's standard text, whereas an empty title is copied as it
  // is.
  report.PiedPage = A_PiedPage().empty() ? TextePied : A_PiedPage();
  report.ImprimeDate = CheckDate->isChecked();
  report.ImprimeNumeroPage = CheckNumeroPage->isChecked();
  report.TraitSeparation = CheckTraitSeparation->isChecked();
  report.TraitSeparationColonne = CheckTraitSeparationColonne->isChecked();
  report.Encadrement = CheckEncadrer->isChecked();
  // The program-wide setting asks for the base's name in every header.
  report.ImprimeNomBaseEnTete = WinParametreUtilisateur::Parametres().ImprimerNomBase;
  report.NomBase = FIO::NomSeul(NetBases::FichierCourant);
}

}  // namespace zem
