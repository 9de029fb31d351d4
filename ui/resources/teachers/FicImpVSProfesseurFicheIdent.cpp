/*
 * Prints the service statements of teachers: a dialog offers eleven content options, and the
 * chosen teachers become lines drawn on an 18-column grid. Its buttons save the options and close
 * it; the registered launcher then calls Lancer, which prepares the report and previews or prints
 * it. PreparerReport ties the lines to the report: one handler picks the line being read, and the
 * column handlers draw it from the spans that Portees gives for its kind. The options travel as
 * eleven bytes, in one order for the boxes, their texts and the stored print record.
 */
#include "ui/resources/teachers/FicImpVSProfesseurFicheIdent.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace W = WinImpVSProfesseurFicheIdent;
using W::TLigneEtatService;
using W::TOptions;

const Traduction::TTexte TextesImpVS[] = {
    {"FicImpVSProfesseurFicheIdentImpressionFicheProf", "Impression des états de service"},
    {"WinImpressionContenu", "Contenu"},
    {"FicImpVSProfesseurFicheIdentCommentaire", "Commentaire du poste"},
    {"FicImpVSProfesseurFicheIdentSignatureChefEtb", "Signature du chef d'établissement"},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
};

// Index i here, in NomsOptions, in Cases and in the bytes of TOptions is the same option. Moving
// an entry in one place alone would store a box's state under another option, and would misread
// the records already kept.
const char* const ClesOptions[11] = {
    "FicAffInfosProfesseurIdentTel1",           "FicAffInfosProfesseurIdentTel2",
    "FicAffInfosProfesseurIdentDateNaissance",  "FicAffInfosProfesseurIdentLieuNaissance",
    "FicAffInfosProfesseurNumeroINSEE",         "FicAffInfosProfesseurIdentDiplome",
    "FicAffInfosProfesseurNoteInspection",      "FicAffInfosProfesseurDateEntreeEchelon",
    "FicImpVSProfesseurFicheIdentCommentaire",  "FicAffInfosProfesseurEnseignementEtablissementVS",
    "FicImpVSProfesseurFicheIdentSignatureChefEtb"};
const char* const NomsOptions[11] = {
    "CheckBoxTelephone1",     "CheckBoxTelephone2",        "CheckBoxDateNaissance",
    "CheckBoxLieuNaissance",  "CheckBoxNoInsee",           "CheckBoxDiplomePlusEleve",
    "CheckBoxNoteInspection", "CheckBoxDateEntreeEchelon", "CheckBoxPosteCommentaire",
    "CheckBoxComplementService", "CheckBoxSignatureChefEtb"};

// The lowest byte is red, then green, then blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor Couleur(TCouleur c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// A cell of a line: its columns, the lines it covers, and how it is drawn.
struct TPortee {
  // Both bounds are counted from 1 and included: {12, 14} joins columns 12, 13 and 14.
  int Premiere, Derniere;
  // Above 1, the rectangle runs down over the lines that follow, which is how one line draws the
  // frame around a whole block.
  int Lignes = 1;
  bool CadreSeul = false;  // a frame without text
  Qt::Alignment Alignement = Qt::AlignLeft | Qt::AlignVCenter;
  bool Bordure = false;
};

// Gives the cells to draw for a line, according to its kind and the options. Kinds 4 to 16 share
// their case with the kind 15 above them (4 with 19, 16 with 31), so both lie on the same columns.
// A kind without a case gives no span and so draws nothing.
std::vector<TPortee> Portees(const TLigneEtatService& l, const TOptions& o) {
  const Qt::Alignment centre = Qt::AlignCenter, droite = Qt::AlignRight | Qt::AlignVCenter;
  std::vector<TPortee> p;
  const auto si = [&p](bool condition, TPortee t) {
    if (condition) p.push_back(t);
  };
  switch (l.Genre) {
    case 0: p.push_back({1, 18, 2, false, centre}); break;
    case 1: p.push_back({1, 18, 2}); break;
    case 2: p.push_back({1, 18}); break;
    case 3:
      si(o.Signature, {2, 11});
      p.push_back({12, 18});
      break;
    case 4: case 19:
      // Kind 4 opens the block: its frame starts at column 2 while the texts start at 3, so the
      // two spans are drawn from different cells. Kind 19 has the same texts but must not draw the
      // frame a second time.
      si(l.Genre == 4, {2, 18, 4, true});
      p.push_back({3, 6});
      p.push_back({7, 10});
      p.push_back({11, 18});
      break;
    case 5: case 20:
      p.push_back({3, 6});
      p.push_back({7, 18});
      break;
    case 6: case 21:
      // The frame's height depends on the options, as the lines inside it do; it has to agree with
      // the lines really built for the block.
      si(l.Genre == 6, {2, 18, W::LignesCadreEnseignant(o), true});
      p.push_back({3, 11});
      p.push_back({12, 18});
      break;
    case 7: case 22:
      p.push_back({3, 11});
      si(o.Telephone1, {12, 14});
      si(o.Telephone2, {15, 18});
      break;
    case 8: case 23:
      si(o.DateNaissance, {3, 5});
      si(o.LieuNaissance, {6, 11});
      si(o.NoInsee, {12, 18});
      break;
    case 9: case 24: si(o.Diplome, {3, 18}); break;
    case 10: case 25:
      p.push_back({3, 11});
      p.push_back({12, 13});
      si(o.NoteInspection, {14, 14, 1, false, centre});
      p.push_back({15, 18});
      break;
    case 11: case 26:
      p.push_back({3, 4});
      p.push_back({5, 11});
      p.push_back({12, 18});
      break;
    case 12: case 27:
      p.push_back({3, 4});
      p.push_back({5, 11});
      p.push_back({12, 13});
      si(o.DateEntreeEchelon, {14, 14, 1, false, centre});
      break;
    case 13: case 28:
      si(l.Genre == 13, {2, 18, W::LignesCadrePoste(o), true});
      p.push_back({3, 8});
      p.push_back({9, 18});
      break;
    case 14: case 29:
      p.push_back({3, 8});
      p.push_back({9, 14});
      p.push_back({15, 18});
      break;
    case 15: case 30: si(o.Commentaire, {3, 18}); break;
    case 16: case 31: {
      const bool d = l.Genre == 31;
      const Qt::Alignment a = d ? droite : Qt::AlignLeft | Qt::AlignVCenter;
      p.push_back({2, 4, 1, false, Qt::AlignLeft | Qt::AlignVCenter, d});
      p.push_back({5, 9, 1, false, Qt::AlignLeft | Qt::AlignVCenter, d});
      p.push_back({10, 14, 1, false, Qt::AlignLeft | Qt::AlignVCenter, d});
      for (int c = 15; c <= 18; ++c) p.push_back({c, c, 1, false, a, d});
      break;
    }
    case 32:
      p.push_back({2, 15, 1, false, Qt::AlignLeft | Qt::AlignVCenter, true});
      for (int c = 16; c <= 18; ++c) p.push_back({c, c, 1, false, droite, true});
      break;
    case 17: case 33: case 34:
      // With the Complement option off, a line marked AvecComplement gets no span; the other lines
      // of these kinds are drawn whatever the option.
      if (l.AvecComplement && !o.Complement) break;
      p.push_back({2, 15, 1, false, Qt::AlignLeft | Qt::AlignVCenter, l.Genre != 17});
      p.push_back({16, 16, 1, false, l.Genre == 17 ? Qt::AlignLeft | Qt::AlignVCenter : droite,
                   l.Genre != 17});
      break;
    case 18: case 35: p.push_back({2, 10, 1, false, Qt::AlignLeft | Qt::AlignVCenter, l.Genre == 35});
      break;
    default: break;
  }
  return p;
}

// Called once for each column of a line, it draws the spans that start at that column and skips
// the rest. A span over columns 3 to 6 is thus drawn whole from column 3, and nothing is drawn
// from 4, 5 or 6.
void DessinerCellule(TQRVCLBande& b, int colonne, const QRectF& cellule, const TLigneEtatService& l,
                     const TOptions& o) {
  if (l.Genre == W::GenreBlanc) return;
  for (const TPortee& t : Portees(l, o)) {
    if (t.Premiere != colonne) continue;
    const int j = b.Position() - 1;
    QRectF r = b.RectLignes(b.RectColonnes(cellule, t.Premiere, t.Derniere), j, j + t.Lignes - 1);
    if (t.CadreSeul) {
      b.TracerBordures(r, Cotes::Tous);
      continue;
    }
    const bool cadre = l.Genre >= 4 && l.Genre <= 30;
    // Pulled in by 2 on each side so that the background does not paint over the frame already
    // drawn around the block. Column 14 of kinds 10 and 25 keeps its full cell.
    if (cadre && !(colonne == 14 && (l.Genre == 10 || l.Genre == 25))) r.adjust(2, 2, -2, -2);
    // The line's own Gras counts for kinds 0 to 2, 19 to 30 and 33; kinds 3 to 18 and 31 are
    // plain, and 32, 34 and 35 bold, whatever it says.
    const bool gras = l.Genre >= 3 && l.Genre <= 18 ? false
                      : l.Genre == 31           ? false
                      : l.Genre == 32 || l.Genre == 34 || l.Genre == 35 ? true
                                                                          : l.Gras;
    const double ecart = l.Genre == 0 ? 1 : l.Genre >= 4 && l.Genre <= 18 ? -2 : 0;
    const bool blanc = l.Genre == 32 || l.Genre == 34;
    b.RemplirFond(r, Couleur(l.CouleurFond));
    b.DefinirPolice(blanc ? QColor(Qt::white) : QColor(Qt::black), gras, ecart);
    b.EcrireTexte(r, t.Alignement, l.Cellule(colonne));
    if (t.Bordure) b.TracerBordures(r, Cotes::Tous);
    // The SMS box beside the mobile number.
    if (l.Genre == 22 && colonne == 15 && o.Telephone2 && !l.Cellule(15).empty()) {
      b.CaseACocher(r, r.center().x(), l.AccepteSMS, Traduire("FicAffInfosProfesseurSMS"), gras,
                    ecart - 1);
    }
  }
}

// The lines of the print being drawn, with its options.
struct TImpression {
  std::vector<TLigneEtatService> Lignes;
  TOptions Options;
  const TLigneEtatService* Courante = nullptr;
};

}  // namespace

namespace FicImpVSProfesseurFicheIdent {

// The lines and options are copied into an object shared by the handlers, so the caller's vector
// may go before the drawing. Courante points into that copy, which must therefore not be changed
// while the report lives. The report itself is captured by reference and has to stay where it is.
void PreparerReport(TQRVCLReport& report, const std::vector<TLigneEtatService>& lignes,
                    const TOptions& options) {
  auto impression = std::make_shared<TImpression>();
  impression->Lignes = lignes;
  impression->Options = options;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    // Lines are numbered from 1. A number of 0 wraps to a huge index, which, like one past the
    // end, clears Courante, and nothing is drawn.
    const auto i = static_cast<std::size_t>(ligne - 1);
    impression->Courante = i < impression->Lignes.size() ? &impression->Lignes[i] : nullptr;
  };
  report.OnDefinirColonne = [impression, &report](TQRVCLReport&, TQRVCLBande& bande) {
    // The widths are set for a page of 1850: 50 + 40 + 16 × 110 = 1850. Scaling them by the
    // printable width makes the 18 columns fill any page.
    const double echelle = report.LargeurImprimable / 1850.0;
    for (int c = 1; c <= W::NombreColonnes; ++c) {
      const double largeur = (c == 1 ? 50 : c == 2 ? 40 : 110) * echelle;
      // The last argument, the band's column count plus one, comes back to the drawing method as
      // its donnee: it is the column number that Portees uses.
      bande.AjouterColonneMethode(0, 255, largeur,
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& cellule,
              std::intptr_t donnee) {
            // Courante would still be the previous line's when a data line has not been read.
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            if (impression->Courante)
              DessinerCellule(b, colonne, cellule, *impression->Courante, impression->Options);
          }, bande.RecupereNombreColonnes() + 1);
    }
  };
}

// A stored record wins over the defaults; the teacher given matters just when no record exists.
TOptions OptionsEnregistrees(std::uint32_t professeurParDefaut) {
  if (const std::optional<TParametresImpression> p = ParametresImpression::Lire(W::NumeroImpression)) {
    std::array<std::uint8_t, 11> o{};
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = p->Octets[W::OctetOptions + i];
    return TOptions::DeOctets(o);
  }
  return W::OptionsParDefaut(professeurParDefaut);
}

// The record holds other print settings too, so it is read first and its option bytes alone are
// replaced.
void EnregistrerOptions(const TOptions& options) {
  TParametresImpression p =
      ParametresImpression::Lire(W::NumeroImpression).value_or(TParametresImpression{});
  const std::array<std::uint8_t, 11> o = options.Octets();
  for (std::size_t i = 0; i < o.size(); ++i) p.Octets[W::OctetOptions + i] = o[i];
  ParametresImpression::Ecrire(W::NumeroImpression, p);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpVS);
  using F = TFicheimpVSProfesseurFicheIdent;
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<F>("TFicheimpVSProfesseurFicheIdent",
                                    [](F& f) {
                                      f.Executer();
                                      // Launched once the form is closed: the
                                      // preview is the only modal window then.
                                      if (f.BoutonDemande() != 0) f.Lancer(f.BoutonDemande());
                                    }),
      "SERV", "PROF", "FICHE");
}

}  // namespace FicImpVSProfesseurFicheIdent

namespace {

std::vector<std::uint32_t> Selectionnes() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

// The first selected teacher that still exists, else the first of them all; 0 when there is none.
std::uint32_t PremierProfesseur() {
  const std::vector<std::uint32_t> s = Selectionnes();
  for (const std::uint32_t p : s)
    if (WinProfesseur::Unite().Existe(p)) return p;
  WinAffProfesseur::TSourceProfesseurs tous(0, WinAffProfesseur::OptionTous);
  tous.Actualiser();
  return tous.Nombre() > 0 ? tous.Ligne(1)->Professeur : 0;
}

}  // namespace

TFicheimpVSProfesseurFicheIdent::TFicheimpVSProfesseurFicheIdent(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  setObjectName(QStringLiteral("FicheimpVSProfesseurFicheIdent"));
  SetCaption(Traduire("FicImpVSProfesseurFicheIdentImpressionFicheProf"));
  SetClientSize(553, 542);
  Imprimante->SetA_Titre(Traduire("FicImpVSProfesseurFicheIdentImpressionFicheProf"));
  Imprimante->DefinirNumeroImpression(W::NumeroImpression);
  namespace AP = WinAffProfesseur;
  // Each count comes from a source built and refreshed with the option ProfesseursAImprimer would
  // use, so the numbers on the panel match what is printed.
  const auto compte = [](std::uint8_t options) {
    AP::TSourceProfesseurs s(0, options, &Selectionnes);
    s.Actualiser();
    return static_cast<std::int32_t>(s.Nombre());
  };
  const std::int32_t tout = compte(AP::OptionTous);
  Imprimante->DefinirNombreTout(tout);
  Imprimante->DefinirNombreExtraction(compte(AP::OptionExtraits));
  Imprimante->DefinirNombreSelection(compte(AP::OptionSelection));
  if (tout == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  std::string contenu = " ";
  contenu += Traduire("WinImpressionContenu");
  contenu += " ";
  GroupBoxContenu = new QGroupBox(VersQString(contenu), this);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  auto* v = new QVBoxLayout(GroupBoxContenu);
  const std::array<std::uint8_t, 11> o =
      FicImpVSProfesseurFicheIdent::OptionsEnregistrees(PremierProfesseur()).Octets();
  for (int i = 0; i < 11; ++i) {
    Cases[i] = new QCheckBox(VersQString(Traduire(ClesOptions[i])), GroupBoxContenu);
    Cases[i]->setObjectName(VersQString(NomsOptions[i]));
    // Ticked before the signal is connected: opening the dialog therefore saves nothing, while
    // each later click does.
    Cases[i]->setChecked(o[static_cast<std::size_t>(i)] != 0);
    connect(Cases[i], &QCheckBox::toggled, this, [this](bool) { EnregistrerOptions(); });
    v->addWidget(Cases[i]);
  }
  Imprimante->AjouterGroupeOngletOptions(GroupBoxContenu);
  TEtablissement e{};
  {
    // The record is copied while the guard is alive, because the move to the main establishment
    // changes the table's current position, which is given back at the end of the block.
    TGardePosition g(WinEtablissement::Unite());
    if (WinEtablissement::AllerALEtablissementPrincipal()) e = *WinEtablissement::Unite().Tampon();
  }
  Imprimante->TextePied = e.Nom.str();
  // Button 3 closes without a request, so boutonDemande_ stays 0 and nothing is launched. The
  // others leave their number for the launcher to read once the dialog is closed.
  Imprimante->OnClickButton = [this](int bouton) {
    if (bouton == 3) {
      EnregistrerOptions();
      accept();
      return;
    }
    EnregistrerOptions();
    boutonDemande_ = bouton;
    accept();
  };
}

TFicheimpVSProfesseurFicheIdent::~TFicheimpVSProfesseurFicheIdent() = default;

TOptions TFicheimpVSProfesseurFicheIdent::Options() const {
  std::array<std::uint8_t, 11> o{};
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = Cases[i]->isChecked() ? 1 : 0;
  return TOptions::DeOctets(o);
}

void TFicheimpVSProfesseurFicheIdent::EnregistrerOptions() {
  FicImpVSProfesseurFicheIdent::EnregistrerOptions(Options());
  Imprimante->EnregistrerParametres();
  // The panel's save wrote the whole record: the options kept in it.
  FicImpVSProfesseurFicheIdent::EnregistrerOptions(Options());
}

// Choice 2 takes the selection, 1 the extracted teachers, and another value all of them.
std::vector<std::uint32_t> TFicheimpVSProfesseurFicheIdent::ProfesseursAImprimer() const {
  namespace AP = WinAffProfesseur;
  const std::uint8_t choix = Imprimante->Choix();
  AP::TSourceProfesseurs s(0, choix == 2 ? AP::OptionSelection
                              : choix == 1 ? AP::OptionExtraits
                                           : AP::OptionTous,
                           &Selectionnes);
  s.Actualiser();
  std::vector<std::uint32_t> v;
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Professeur);
  return v;
}

bool TFicheimpVSProfesseurFicheIdent::PreparerImpression(TQRVCLReport& report) {
  EnregistrerOptions();
  Imprimante->CopierDans(report);
  report.TitrePage = Traduire("FicImpVSProfesseurFicheIdentImpressionFicheProf");
  W::TContexte contexte;
  contexte.Options = Options();
  // The order counts: CopierDans brings the panel's settings into the report, the lines a page are
  // computed from them, and both the page length and the colour setting must be known before the
  // lines are built.
  report.CalculerLignesParPage();
  contexte.LignesParPage = report.LignesParPage;
  contexte.NoirEtBlanc = !report.Couleur;
  std::vector<TLigneEtatService> lignes;
  // Under the wait window: the form is closed by now, so that the wait
  // window is the only modal window while the teachers are computed.
  const std::vector<std::uint32_t> professeurs = ProfesseursAImprimer();
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    W::ConstruireLignes(professeurs, contexte, lignes);
  });
  FicImpVSProfesseurFicheIdent::PreparerReport(report, lignes, contexte.Options);
  return report.Preparer(static_cast<int>(lignes.size()));
}

// The bands are freed whether or not the preparation succeeded.
void TFicheimpVSProfesseurFicheIdent::Lancer(int bouton) {
  TQRVCLReport report;
  if (PreparerImpression(report)) XeSkinFormImpression::Lancer(report, bouton == 1, parentWidget());
  report.LibererBandes();
}

}  // namespace zem
