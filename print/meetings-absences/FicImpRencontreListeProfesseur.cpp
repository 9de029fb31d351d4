/*
 * Builds the settings panel and the report for the teachers of a meeting session and their rooms,
 * and draws the report's cells. The constructor restores three options into both the fields and
 * the check boxes; a click copies its box back to the field and saves all three. PreparerLignes
 * then copies the fields into a TOptions, fills the rows and installs two callbacks: one reads a
 * row, the other declares the columns, whose drawing ends in DessinerCellule. Those callbacks hold
 * the rows and a copy of the options, so the drawing does not read the panel.
 */
#include "print/meetings-absences/FicImpRencontreListeProfesseur.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <any>
#include <memory>
#include <vector>

#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinSessionRencontre.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace ImpressionRencontreListeProfesseur {

namespace W = ::zem::WinImpRencontreListeProfesseur;
using TImpression = TImpressionLignes<TLigneImpRencontreListeProfesseur>;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter;

// The widest label the indented name of a room's list must hold.
const char* const Echantillon = "Mme XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX X.";

// Column 1 holds the name, or the room's heading in the lists by room; column 2 holds the room and
// is declared for the single list alone. The kinds of row are settled in turn, each case returning
// before the next: the fixed line, the empty rows, the headings, then the teachers.
void DessinerCellule(TQRVCLBande& b, int colonne, std::uint32_t ligne, const TEtatLigne& etat,
                     QRectF r, const TImpression& imp, const W::TOptions& options,
                     const std::string& titre, std::uint32_t couleurEntete) {
  // The session above every page, in the first column alone.
  if (etat.EstLigneFixe) {
    if (colonne != 1 || ligne != 0) return;
    b.RemplirFond(r, Qt::white);
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(r, Qt::AlignLeft | Qt::AlignTop, titre, false);
    return;
  }
  const TLigneImpRencontreListeProfesseur* l = imp.Courante;
  // Nothing is painted on an empty row: in the lists by room the name of the row above spreads
  // over it, and a white fill here could cover that name.
  if (!etat.LigneLue || !l || l->GenreLigne == W::Ligne_Vide) return;
  const bool parSalle = options.UneListeParSalle;
  if (l->GenreLigne == W::Ligne_Entete) {
    if (parSalle) {
      b.RemplirFond(r, Qt::white);
      b.DefinirPolice(Qt::black, true, 2);
      b.EcrireTexte(r, Qt::AlignCenter, l->Salle);
      return;
    }
    // In the single list the heading row carries its two titles in Nom and Salle, the same fields
    // as a teacher's row.
    b.DessinerCellule(r, VersQColor(couleurEntete), Qt::white, true, false, Qt::AlignCenter,
                      colonne == 1 ? l->Nom : l->Salle);
    return;
  }
  if (colonne == 2) {
    b.DessinerCellule(r, Qt::white, Qt::black, false, false, Gauche, l->Salle);
    return;
  }
  if (parSalle) {
    // Over the teacher's line and the empty one under it, indented by a
    // fifth of the column, less when the widest name would not fit.
    r = b.RectLignes(r, static_cast<int>(ligne), static_cast<int>(ligne) + 1);
    // For a column 500 wide the left side moves in by 100, leaving 400. If the sample is cut at
    // that width, the side moves back by a fifth of the 400, that is 80, and an indent of 20
    // remains.
    const double retrait = r.width() / 5;
    r.setLeft(r.left() + retrait);
    b.DefinirPolice(Qt::black, false);
    std::string essai = Echantillon;
    if (b.TronquerTexte(essai, 0, ".", r)) r.setLeft(r.left() - r.width() / 5);
  }
  b.RemplirFond(r, Qt::white);
  b.DefinirPolice(Qt::black, false);
  std::string nom = l->Nom;
  if (options.PrenomProf) {
    // The trial is made on a copy, so that nom is still whole for the last drawing when it fits.
    // When it does not fit, the label made by LibelleProfesseur replaces it.
    std::string essai = nom;
    if (b.TronquerTexte(essai, 0, ".", r)) {
      b.EcrireTexte(r, Gauche, W::LibelleProfesseur(l->Professeur, true, true), false);
      if (!parSalle) b.TracerBordures(r, Cotes::Tous);
      return;
    }
  }
  b.EcrireTexte(r, Gauche, nom);
  if (!parSalle) b.TracerBordures(r, Cotes::Tous);
}

}  // namespace ImpressionRencontreListeProfesseur

namespace FicImpRencontreListeProfesseur {

// Initialises the rows' module first, then registers the form with its launcher and its maker; the
// maker ignores its argument and returns a new form at each call.
void Initialiser() {
  WinImpRencontreListeProfesseur::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRencontreListeProfesseur>(
          "TFicheImpRencontreListeProfesseur",
          [](TFicheImpRencontreListeProfesseur& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpRencontreListeProfesseur>(); }),
      "RENC", "PROF", "INDISPO");
}

}  // namespace FicImpRencontreListeProfesseur

TFicheImpRencontreListeProfesseur::TFicheImpRencontreListeProfesseur(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace W = WinImpRencontreListeProfesseur;
  using Traduction::Traduire;
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetDateAffichage(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduire("FicImpRessourceProfesseurListeListe"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRencontreListeProfesseur", "FicImpRencontreListeProfesseurImpressionListe", 553, 499,
         W::NumeroImpression, true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  // Counted over the whole session, with neither the selection nor the option by room. Zero sets
  // the message that nothing can be printed; the same count serves below as the number of
  // extracted teachers.
  const std::size_t dansLaSession = W::ProfesseursAImprimer(false, false, session).size();
  if (dansLaSession == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // Read before the counts move the choice (which saves the record): a
  // base without a record takes the defaults, the room per page among them.
  const bool enregistre = ParametresImpression::Lire(W::NumeroImpression).has_value();
  // The positions are those EnregistrerOptions writes: by room, one room a page, first names. With
  // the defaults 0, 1, 1 the print is a single list with first names, and the page option is
  // ticked but greyed.
  const std::vector<std::uint8_t> options = Imprimante->LireOptions({0, 1, 1});
  uneListeParSalle_ = options[0] != 0;
  uneListeParPage_ = options[1] != 0;
  prenomProf_ = options[2] != 0;
  Imprimante->DefinirNombreSelection(
      static_cast<std::uint32_t>(WinAffRencontre::RessourcesChoisies(WinAffRencontre::GenreProfesseurs).size()),
      true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaSession), true);
  Imprimante->AutoriserTout(false);

  const auto groupe = [this](const char* nom, const char* cle) {
    auto* g = new QGroupBox(this);
    g->setObjectName(VersQString(std::string(nom)));
    g->setTitle(VersQString(" " + Traduire(cle) + " "));
    // The layout installs itself on the group; caseACocher adds its box through g->layout(), which
    // would be null without it.
    new QVBoxLayout(g);
    return g;
  };
  const auto caseACocher = [](QGroupBox* g, const char* nom, const char* cle, bool coche) {
    auto* c = new QCheckBox(g);
    c->setObjectName(VersQString(std::string(nom)));
    c->setText(VersQString(Traduire(cle)));
    c->setChecked(coche);
    g->layout()->addWidget(c);
    return c;
  };
  GroupBoxDisposition = groupe("GroupBoxDisposition", "FicImpPlanningRencontreDisposition");
  GroupBoxListe = groupe("GroupBoxListe", "WinImpressionContenu");
  CheckBoxUneListeParSalle = caseACocher(GroupBoxDisposition, "CheckBoxUneListeParSalle",
                                         "FicImpRencontreListeProfesseurClasseeParSalle", uneListeParSalle_);
  CheckBoxUneListeParPage = caseACocher(GroupBoxDisposition, "CheckBoxUneListeParPage",
                                        "FicImpRencontreListeProfesseurUneSalleParPage", uneListeParPage_);
  CheckBoxPrenomProf = caseACocher(GroupBoxListe, "CheckBoxPrenomProf",
                                   "FicImpDesiderataParentsElevesImprimerPrenomProf", prenomProf_);
  CheckBoxUneListeParPage->setEnabled(uneListeParSalle_);
  // The signal clicked answers the user and not setChecked, so code that ticks a box must update
  // the field itself.
  connect(CheckBoxUneListeParSalle, &QCheckBox::clicked, this, [this] { CheckBoxUneListeParSalleClick(); });
  connect(CheckBoxUneListeParPage, &QCheckBox::clicked, this, [this] { CheckBoxUneListeParPageClick(); });
  connect(CheckBoxPrenomProf, &QCheckBox::clicked, this, [this] { CheckBoxPrenomProfClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  Imprimante->AjouterGroupeOptions(GroupBoxListe);
  // Until here EnregistrerOptions returns at once, so nothing done during the construction can
  // save options not yet read.
  chargement_ = false;
  // No record at the start but one now means it was made during the construction, so the three
  // options are written to it at once. If there is still none, nothing is written here.
  if (!enregistre && ParametresImpression::Lire(W::NumeroImpression)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpRencontreListeProfesseur::~TFicheImpRencontreListeProfesseur() = default;

void TFicheImpRencontreListeProfesseur::EnregistrerOptions() {
  if (chargement_) return;
  // The order must stay that of the reading in the constructor: a new option goes at the end of
  // both lists, or the records already saved would be read into the wrong fields.
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(uneListeParSalle_ ? 1 : 0),
                                  static_cast<std::uint8_t>(uneListeParPage_ ? 1 : 0),
                                  static_cast<std::uint8_t>(prenomProf_ ? 1 : 0)});
}

// Greys the page option without changing its value, which is saved as it stands and found again
// when the lists by room are ticked once more.
void TFicheImpRencontreListeProfesseur::CheckBoxUneListeParSalleClick() {
  uneListeParSalle_ = CheckBoxUneListeParSalle->isChecked();
  CheckBoxUneListeParPage->setEnabled(uneListeParSalle_);
  EnregistrerOptions();
}

void TFicheImpRencontreListeProfesseur::CheckBoxUneListeParPageClick() {
  uneListeParPage_ = CheckBoxUneListeParPage->isChecked();
  EnregistrerOptions();
}

void TFicheImpRencontreListeProfesseur::CheckBoxPrenomProfClick() {
  prenomProf_ = CheckBoxPrenomProf->isChecked();
  EnregistrerOptions();
}

int TFicheImpRencontreListeProfesseur::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpRencontreListeProfesseur;
  namespace I = ImpressionRencontreListeProfesseur;
  // Shared because the callbacks below outlive this call: each keeps a reference, and the rows
  // last as long as the report may read or draw them.
  auto impression = std::make_shared<I::TImpression>();
  W::TOptions options;
  options.UneListeParSalle = uneListeParSalle_;
  options.UneListeParPage = uneListeParPage_;
  options.PrenomProf = prenomProf_;
  // The one fixed line is where DessinerCellule writes the session's title.
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.0;
  // The rooms' lists carry their own headings: no page header over them
  // (the panel keeps its switch for the next print).
  if (options.UneListeParSalle) report.ImprimeEnteteDePage = false;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // Must come before the rows are made: their container takes the lines per page that this call
  // works out.
  report.CalculerLignesParPage();
  impression->Lignes = TLignesImpRencontreListeProfesseur(static_cast<int>(report.LignesParPage));
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  // Choice 2 prints the teachers selected in the list; any other choice passes false and is not
  // limited to them.
  const bool selection = Imprimante->Choix() == 2;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    W::Remplir(impression->Lignes, W::ProfesseursAImprimer(selection, options.UneListeParSalle, session),
               options, session);
  });
  // The title and the heading colour are worked out once here and captured by value, rather than
  // for each cell.
  const std::string titre = W::TitreSession(session);
  const std::uint32_t couleur = CellulesAbsences::JeuImpression().Couleurs[5];
  report.OnDefinirColonne = [impression, options, titre, couleur](TQRVCLReport& r, TQRVCLBande& bande) {
    // The columns are cleared first because this callback adds them again at each call; otherwise
    // they would pile up.
    bande.ViderColonnes();
    // By room, the single column of 500 units fills the width. In the single list a width of 900
    // gives 500 to the name and 300 to the room.
    const double unite = r.LargeurImprimable / (options.UneListeParSalle ? 500.0 : 900.0);
    const auto procedure = [impression, options, titre, couleur](
                               TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                               const QRectF& rect, std::intptr_t donnee) {
      I::DessinerCellule(b, static_cast<int>(donnee), ligne, etat, rect, *impression, options, titre,
                         couleur);
    };
    // The last argument comes back as donnee, the column number that DessinerCellule tests.
    bande.AjouterColonneMethode(0, 255, unite * 500, procedure, 1);
    if (!options.UneListeParSalle) bande.AjouterColonneMethode(0, 255, unite * 300, procedure, 2);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
