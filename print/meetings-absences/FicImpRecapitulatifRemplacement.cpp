/*
 * Prints the summary of teachers' replacements as a table and runs its options form.
 * PreparerLignes gathers the chosen teachers, builds the lines and gives the report callbacks that
 * share two objects, the lines and a TDessin with the options, columns, colours and period. For
 * each line read, DessinerCellule is called column by column and chooses the cell's look from the
 * kind of line. The checkboxes themselves hold the options: Options() reads them, and nothing is
 * saved through EnregistrerOptions until the constructor has set them.
 */
#include "print/meetings-absences/FicImpRecapitulatifRemplacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAssure.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/WinPrUtl.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionRecapitulatifRemplacement {

namespace K = ::zem::WinImpRecapitulatifRemplacement;
using TImpression = TImpressionLignes<TLigneImpRecapitulatifRemplacement>;
using C = TChampRecapitulatif;

constexpr Qt::Alignment Format0 = Qt::AlignLeft | Qt::AlignTop, Format1 = Qt::AlignHCenter | Qt::AlignTop,
                        Format4 = Qt::AlignLeft | Qt::AlignVCenter, Format5 = Qt::AlignCenter,
                        Format6 = Qt::AlignRight | Qt::AlignVCenter;
const QColor Argent(0xC0, 0xC0, 0xC0), Gris(0x80, 0x80, 0x80);

// What the cells need besides the current line, fixed for one run. Columns up to Separation hold
// labels and those after it values.
struct TDessin {
  K::TOptions Options;
  std::vector<C> Colonnes;
  int Separation = 0;
  QColor CouleurTotal, CouleurTotaux;
  std::string Periode;
};

void DessinerCellule(TQRVCLBande& b, int colonne, const TEtatLigne& etat, std::uint32_t ligne,
                     const QRectF& r, const TImpression& imp, const TDessin& d) {
  // Columns count from 1, the list from 0.
  const C champ = d.Colonnes[static_cast<std::size_t>(colonne - 1)];
  if (etat.EstLigneFixe) {
    if (ligne == 0 && champ == C::Date) {
      const QRectF p = b.RectColonnes(r, 1, b.RecupereNombreColonnes());
      b.DessinerCellule(p.adjusted(0, -std::floor(3 * p.height() / 2), 0, 0), Qt::white, Qt::black, true,
                        false, Format1, d.Periode, 0);
    }
    return;
  }
  const TLigneImpRecapitulatifRemplacement* l = imp.Courante;
  if (!etat.LigneLue || !l || l->GenreLigne == K::Ligne_Vide) return;
  // The extent tells which lines and columns the cell covers from here. Without one this column
  // draws nothing, which lets a single column draw a cell that spans several.
  const std::optional<K::TEtendue> e = K::Etendue(d.Options, l->GenreLigne, colonne);
  if (!e) return;
  const int n = static_cast<int>(ligne);
  // The extent's lines are offsets from the current line, while its columns are absolute numbers.
  const QRectF cellule =
      b.RectColonnes(b.RectLignes(r, n + e->LigneHaut, n + e->LigneBas), e->PremiereColonne, e->DerniereColonne);
  const bool valeur = colonne > d.Separation;
  // The signature layout needs both options: a ticked signature box has no effect without one
  // teacher a page.
  const bool signatures = d.Options.UnProfesseurParPage && d.Options.AvecSignature;
  QColor fond = Qt::white, texte = Qt::black;
  bool gras = true;
  Qt::Alignment format = Format5;
  int cotes = Cotes::Tous;
  // The second text stays empty except in the two signature cases below, where one text is cut
  // into two rows.
  std::string premier = l->Texte(champ), second;
  switch (l->GenreLigne) {
    case K::Ligne_Titre:
      format = Format4;
      cotes = 0;
      break;
    case K::Ligne_Groupes:
      fond = Argent;
      break;
    case K::Ligne_Entetes:
      fond = Argent;
      // The heading is aligned to the top so that its second row can take the lower half of the
      // cell.
      if (signatures && champ == C::SignatureChef) {
        format = Format1;
        std::tie(premier, second) = K::CouperEntete(premier);
      }
      break;
    case K::Ligne_TotalProfesseur:
      fond = d.CouleurTotal;
      format = valeur ? Format6 : Format4;
      break;
    case K::Ligne_Remplacement:
      // The teacher's name is greyed on replacement lines, and only the value columns are bold.
      if (champ == C::Professeur) texte = Gris;
      gras = valeur;
      format = valeur ? Format6 : Format4;
      // The date is cut in two like the heading, with its first part at the top left.
      if (signatures && champ == C::Date) {
        format = Format0;
        std::tie(premier, second) = K::CouperDate(premier);
      }
      break;
    // Any kind not named above is drawn as a total: values in white on the totals' colour, labels
    // with a top border only.
    default:  // the totals
      format = Format6;
      if (valeur) {
        fond = d.CouleurTotaux;
        texte = Qt::white;
      } else {
        cotes = Cotes::Haut;
      }
      break;
  }
  // The cell comes first because its background would cover the second row.
  b.DessinerCellule(cellule, fond, texte, gras, false, format, premier, cotes);
  if (second.empty()) return;
  // The lower half starts at the rounded-down middle: 12 for a cell 25 high. The text is shortened
  // to that box before it is written.
  const QRectF bas = cellule.adjusted(0, std::floor(cellule.height() / 2), 0, 0);
  b.TronquerTexte(second, 0, ".", bas);
  b.EcrireTexte(bas, format, second, false);
}

}  // namespace ImpressionRecapitulatifRemplacement

namespace FicImpRecapitulatifRemplacement {

void Initialiser() {
  WinImpRecapitulatifRemplacement::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRecapitulatifRemplacement>(
          "TFicheImpRecapitulatifRemplacement",
          [](TFicheImpRecapitulatifRemplacement& f) { f.ExecuterEtLancer(); }),
      "ABS", "PROF", "REMP");
}

}  // namespace FicImpRecapitulatifRemplacement

namespace {

// Adds a checkbox to a group whose layout must already be a QVBoxLayout, since the cast does not
// check it. An indent needs a row of its own, with the space before the box; the group's layout
// takes over that row.
QCheckBox* CaseRecapitulatif(QGroupBox* boite, const char* nom, const char* cle, int retrait) {
  auto* c = new QCheckBox(boite);
  c->setObjectName(VersQString(nom));
  c->setText(VersQString(Traduction::Traduire(cle)));
  auto* disposition = static_cast<QVBoxLayout*>(boite->layout());
  if (retrait == 0) {
    disposition->addWidget(c);
  } else {
    auto* ligne = new QHBoxLayout;
    ligne->addSpacing(retrait);
    ligne->addWidget(c);
    disposition->addLayout(ligne);
  }
  return c;
}

}  // namespace

TFicheImpRecapitulatifRemplacement::TFicheImpRecapitulatifRemplacement(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace K = WinImpRecapitulatifRemplacement;
  using Traduction::Traduire;
  // The defaults of a print never set before, applied while the settings load.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(false);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpRecapitulatifRemplacementListeDesRemplacements"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
    Imprimante->SetImprimerTraitSeparationColonne(false);
    Imprimante->SetEncadreImpression(false);
  };
  Regler("FicheImpRecapitulatifRemplacement", "FicImpRecapitulatifRemplacementImpression", 553, 492,
         K::NumeroImpression, true);
  Imprimante->SetTailleFontMin(5);
  Imprimante->SetTailleFontMax(20);
  // Nothing to print with the default and undesignated teachers alone.
  if (WinProfesseur::NombreDeProfesseurs() <= 2)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The options read before the counts: a choice the counts move is saved
  // by the panel, which would leave a record whose options are blank.
  const bool enregistre = ParametresImpression::Lire(K::NumeroImpression).has_value();
  const K::TOptions o = K::TOptions::DepuisOctets(Imprimante->LireOptions(K::TOptions{}.Octets()));
  const TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Imprimante->DefinirNombreSelection(profs.Selection.Nombre, true);
  Imprimante->DefinirNombreExtraction(profs.Extraction.Nombre, true);
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(WinAssure::TousLesProfesseurs().size()), true);

  GroupBoxDisposition = new QGroupBox(this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  GroupBoxDisposition->setTitle(VersQString(" " + Traduire("WinImpressionDisposition") + " "));
  new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUnProfesseurParPage = CaseRecapitulatif(GroupBoxDisposition, "CheckBoxUnProfesseurParPage",
                                                  "FicImpRecapitulatifRemplacementUnProfesseurParPage", 0);
  CheckBoxSignature = CaseRecapitulatif(GroupBoxDisposition, "CheckBoxSignature",
                                        "FicImpRecapitulatifRemplacementSignature", 16);
  CheckBoxTypeRemplacement = CaseRecapitulatif(GroupBoxDisposition, "CheckBoxTypeRemplacement",
                                               "FicImpRecapitulatifRemplacementTypeRemplacement", 16);
  CheckBoxSalle = CaseRecapitulatif(GroupBoxDisposition, "CheckBoxSalle",
                                    "FicImpRecapitulatifRemplacementSalleCoursRemplace", 16);
  CheckBoxUnProfesseurParPage->setChecked(o.UnProfesseurParPage);
  CheckBoxSignature->setChecked(o.AvecSignature);
  CheckBoxTypeRemplacement->setChecked(o.AvecTypeRemplacement);
  CheckBoxSalle->setChecked(o.AvecSalle);
  // Sets the starting state of the three dependent boxes, which the click handler maintains
  // afterwards.
  ActiverOptions();
  connect(CheckBoxUnProfesseurParPage, &QCheckBox::clicked, this, [this] {
    ActiverOptions();
    EnregistrerOptions();
  });
  for (QCheckBox* c : {CheckBoxSignature, CheckBoxTypeRemplacement, CheckBoxSalle})
    connect(c, &QCheckBox::clicked, this, [this] { EnregistrerOptions(); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  // From here EnregistrerOptions really writes; until now it returned without doing anything.
  chargement_ = false;
  // A record that appeared during construction was written by the panel without these options, so
  // they are added at once. If there is still none, nothing is written before a click or the
  // closing.
  if (!enregistre && ParametresImpression::Lire(K::NumeroImpression)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpRecapitulatifRemplacement::~TFicheImpRecapitulatifRemplacement() = default;

// Disabled boxes are read like the others, so their ticks are saved and come back when one teacher
// a page is chosen again.
WinImpRecapitulatifRemplacement::TOptions TFicheImpRecapitulatifRemplacement::Options() const {
  WinImpRecapitulatifRemplacement::TOptions o;
  o.UnProfesseurParPage = CheckBoxUnProfesseurParPage->isChecked();
  o.AvecSignature = CheckBoxSignature->isChecked();
  o.AvecTypeRemplacement = CheckBoxTypeRemplacement->isChecked();
  o.AvecSalle = CheckBoxSalle->isChecked();
  return o;
}

// The columns under the option act only on one teacher a page.
void TFicheImpRecapitulatifRemplacement::ActiverOptions() {
  const bool parPage = CheckBoxUnProfesseurParPage->isChecked();
  for (QCheckBox* c : {CheckBoxSignature, CheckBoxTypeRemplacement, CheckBoxSalle}) c->setEnabled(parPage);
}

void TFicheImpRecapitulatifRemplacement::EnregistrerOptions() {
  if (!chargement_) Imprimante->EnregistrerOptions(Options().Octets());
}

int TFicheImpRecapitulatifRemplacement::PreparerLignes(TQRVCLReport& report) {
  namespace K = WinImpRecapitulatifRemplacement;
  namespace I = ImpressionRecapitulatifRemplacement;
  namespace R = WinAffRecapitulatifRemplacement;
  // Both objects are shared with the callbacks, which run after this function has returned.
  auto impression = std::make_shared<I::TImpression>();
  auto dessin = std::make_shared<I::TDessin>();
  // A copy of the boxes as they are now: lines, columns and widths all come from it, so a later
  // click cannot set them at odds.
  dessin->Options = Options();
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The date column as wide as its longest text in the report's font.
  report.TexteAMesurer = K::TexteAMesurer(dessin->Options);
  // The text to measure and its font must be set before CalculerLignesParPage, since the measured
  // width is read just after it. The width is rounded up, 41.2 to 42, so that the text still fits.
  report.PoliceTexteAMesurer = report.NomPolice;
  report.TailleTexteAMesurer = report.TaillePolice;
  report.CalculerLignesParPage();
  const double date = std::ceil(report.LargeurTexteMesure);
  // Its page rules divide by the lines a page holds: with none, nothing is
  // built.
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < 1) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = TLignesImpRecapitulatifRemplacement(parPage);
  const bool noirEtBlanc = !report.Couleur;
  // 2 is the selection, 1 the extraction, and 0 all the teachers.
  const std::uint8_t choix = Imprimante->Choix();
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    std::vector<std::uint32_t> profs;
    // When the service is installed it supplies the teachers in list order. Otherwise they come
    // from the full list or from the display's own selection or extraction.
    if (WinPrUtl::Services.InitialiserListeProfesseurs) {
      // In the teachers list's order: 1 the selection, 16 the extracted, 8 all.
      const std::uint16_t code = choix == 2 ? 1 : choix == 1 ? 16 : 8;
      for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::Services.InitialiserListeProfesseurs(code))
        profs.push_back(l.Ressource);
    } else if (choix == 0) {
      profs = WinAssure::TousLesProfesseurs();
    } else {
      const TypeInfosListe& l = WinAffichage::InfosListe(2);
      const TListeNumeros& n = choix == 2 ? l.Selection : l.Extraction;
      // Positions in this list run from 1 to Nombre included.
      for (std::uint32_t i = 1; i <= n.Nombre; ++i) profs.push_back(n.Valeur(i));
    }
    K::Remplir(impression->Lignes, profs, dessin->Options, R::NiveauRecapitulatif, noirEtBlanc);
  });
  // The summary display builds its own rows again.
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(0);
  // Columns and separation come from the same options as the widths computed below; a cell finds
  // its field by its column number, so the two lists must agree.
  dessin->Colonnes = K::Colonnes(dessin->Options);
  dessin->Separation = K::ColonneSeparation(dessin->Options);
  const TJeuxCouleurs jeu = CellulesAbsences::JeuImpression();
  dessin->CouleurTotal = VersQColor(jeu.Couleurs[2]);
  dessin->CouleurTotaux = VersQColor(jeu.Couleurs[6]);
  dessin->Periode = K::TitrePeriode();
  // The callback holds the date width by value. Its other widths wait for the printable width,
  // known from the report it receives.
  report.OnDefinirColonne = [impression, dessin, date](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // Outside the creation of a page the band is left without columns.
    if (r.PageEnCreation == 0) return;
    const std::vector<double> largeurs = K::Largeurs(dessin->Options, r.LargeurImprimable, date);
    // The number handed to each cell is c + 1, as DessinerCellule counts from 1.
    for (std::size_t c = 0; c < largeurs.size(); ++c)
      bande.AjouterColonneMethode(
          0, 255, largeurs[c],
          [impression, dessin](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                               const QRectF& rect, std::intptr_t colonne) {
            I::DessinerCellule(b, static_cast<int>(colonne), etat, ligne, rect, *impression, *dessin);
          },
          static_cast<std::intptr_t>(c + 1));
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
