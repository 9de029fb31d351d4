/*
 * Draws a table with a row per student line and a column per teacher. Actualiser builds table_ for
 * the current session and class, and DefinirColonnes then gives the list its columns, whose
 * callbacks read table_ at paint time. List column 0 holds the names, so list column k stands for
 * table_.Colonnes[k - 1], and one or two title rows come before the first line. The flag
 * RegrouperParSalleTable is read both while building and while painting, so a change to it must be
 * followed by Actualiser.
 */
#include "features/meetings/FicAffTableRencontre.h"

#include <QLabel>
#include <QPolygon>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicRubriqueRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace T = WinTableRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesTable[] = {
    {"FicAffTableRencontreTableauRencontres", "Tableau des rencontres"},
    {"FicAffTableRencontreRegrouperParSalle", "Regrouper par salle"},
    {"FicAffTableRencontreSansSalle", "Sans salle"},
    {"FicAffTableRencontreElevesParents", "Élèves / Parents"},
};

// A row of 32 pixels holds two lines of text: DessinerCellule puts the student in the upper 16 and
// the parents in the lower 16, and an ungrouped title splits its cell the same way between teacher
// and room.
constexpr int LargeurPremiere = 120, LargeurProfesseur = 80, HauteurLigne = 32;

TFicheTableRencontre*& InstanceTable() {
  static TFicheTableRencontre* f = nullptr;
  return f;
}

std::string NomParent(std::uint32_t responsable) {
  std::string t = WinResponsable::NomCompletResponsable(responsable);
  const auto d = t.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : t.substr(d);
}

}  // namespace

TFicheTableRencontre::TFicheTableRencontre() {
  setObjectName(QStringLiteral("FicheTableRencontre"));
  PanelAffichageRencontre = new QWidget(this);
  PanelAffichageRencontre->setObjectName(QStringLiteral("PanelAffichageRencontre"));
  DefinirPanneauPrincipal(PanelAffichageRencontre);
  PanelTitreTableau = new TXeSkinPanelTitre(PanelAffichageRencontre);
  PanelTitreTableau->setObjectName(QStringLiteral("PanelTitreTableau"));
  PanelTitreTableau->SetTypeTitre(TT_Principal);
  PanelTitreTableau->SetBoutonFermer(false);
  PanelTitreTableau->SetCaption(Traduire("FicAffTableRencontreTableauRencontres"));
  LabelMessage = new QLabel(PanelAffichageRencontre);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  CheckBoxRegroupement = new TXeSkinCheckBox(PanelAffichageRencontre);
  CheckBoxRegroupement->setObjectName(QStringLiteral("CheckBoxRegroupement"));
  CheckBoxRegroupement->SetCaption(Traduire("FicAffTableRencontreRegrouperParSalle"));
  CheckBoxRegroupement->OnClick = [this](TXeCustomCBRB&) { CheckBoxRegroupementMouseUp(); };
  PanelFenetreRencontre = new QWidget(PanelAffichageRencontre);
  PanelFenetreRencontre->setObjectName(QStringLiteral("PanelFenetreRencontre"));
  TableRencontre = new TXeSkinListe(PanelFenetreRencontre);
  TableRencontre->setObjectName(QStringLiteral("TableRencontre"));
  TableRencontre->SetXeSkinData(Habillage(1));
  TableRencontre->SetDefaultRowHeight(HauteurLigne);
  RemplacerInstance(InstanceTable());
}

TFicheTableRencontre::~TFicheTableRencontre() {
  if (InstanceTable() == this) InstanceTable() = nullptr;
}

void TFicheTableRencontre::Entrer() {
  Actualiser(0);
  FicRubriqueRencontre::CacherFicheRencontre();
}

// The list keeps its columns after this. DessinerTitre and DessinerCellule check their index
// against table_, so a paint with the emptied table draws no teacher and no meeting.
void TFicheTableRencontre::Sortir() { table_ = {}; }

void TFicheTableRencontre::Actualiser(std::int32_t) {
  CheckBoxRegroupement->SetCheckedSansNotification(FicAffTableRencontre::RegrouperParSalleTable);
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  if (session == 0 || Aff::AucuneSessionRencontreCourante()) {
    table_ = {};
    LabelMessage->setText(VersQString(Aff::TexteAucuneSessionRencontre()));
    LabelMessage->show();
    PanelFenetreRencontre->hide();
    CheckBoxRegroupement->hide();
    return;
  }
  LabelMessage->hide();
  // The table comes first because DefinirColonnes takes the numbers of columns and rows from it,
  // and the layout at the end needs the column count for the panel's width.
  table_ = T::ConstruireTable(session, WinAffRencontre::ClasseRencontreCourante(),
                              FicAffTableRencontre::RegrouperParSalleTable);
  TableRencontre->hide();
  DefinirColonnes();
  TableRencontre->show();
  PanelFenetreRencontre->show();
  CheckBoxRegroupement->show();
  PanelAffichageRencontrePreResize();
}

void TFicheTableRencontre::DefinirColonnes() {
  TXeSkinListe& l = *TableRencontre;
  l.SupprimerColonnes();
  const int fixes = FicAffTableRencontre::RegrouperParSalleTable ? 2 : 1;
  const int n = static_cast<int>(table_.Colonnes.size());
  // One more column than there are teachers. Each callback keeps its own k and ignores the column
  // index it is passed, so k = 0 paints the names and k = 3 paints table_.Colonnes[2].
  for (int k = 0; k <= n; ++k) {
    l.AjouterColonne(
        std::to_string(k + 1), k == 0 ? LargeurPremiere : LargeurProfesseur,
        [this, k](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerTitre(liste, k, ligne, r);
        },
        nullptr,
        [this, k](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          DessinerCellule(liste, k, ligne, r);
        },
        nullptr, std::string());
  }
  // There is at least one row under the titles: a grouped table without lines gets 2 + 1 = 3 rows,
  // and DessinerCellule paints the last one white.
  l.SetRowCount(fixes + std::max<int>(1, static_cast<int>(table_.Lignes.size())));
  l.SetFixedRows(fixes);
  if (!table_.Lignes.empty()) l.SetFixedCols(1);
  l.Invalider();
}

void TFicheTableRencontre::DessinerTitre(TZemCustomList& l, int colonne, int ligne,
                                         const QRect& r) {
  TCanevas& c = l.Canvas();
  c.PinceauVide = false;
  c.CouleurPinceau = clBtnFace;
  c.CouleurPolice = clBlack;
  c.Police.setBold(true);
  const bool parSalle = FicAffTableRencontre::RegrouperParSalleTable;
  if (colonne == 0) {
    // Covers both title rows when grouped: each row paints its share of
    // the whole title.
    const QRect tout = parSalle ? (ligne == 0 ? r.adjusted(0, 0, 0, r.height()) : r.adjusted(0, -r.height(), 0, 0)) : r;
    // Only the cell itself is filled, while the text is centred on the joined height: for rows of
    // 32, row 0 extends its rectangle 32 down and row 1 extends its own 32 up, which gives the
    // same rectangle for both.
    c.RemplirRect(r);
    c.EcrireTexte(tout.adjusted(2, 2, -2, -2), Traduire("FicAffTableRencontreElevesParents"),
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const std::size_t i = static_cast<std::size_t>(colonne - 1);
  if (i >= table_.Colonnes.size()) return;
  const TColonneProfesseurRencontre& col = table_.Colonnes[i];
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(col.Professeur);
  const std::string nom = p ? p->Nom.str() : std::string();
  const TSalle* s = WinSalle::Unite().Vue().Si(col.Salle);
  const std::string salle = col.Salle == WinSalle::NumeroSalleParDefaut() || !s
                                ? Traduire("FicAffTableRencontreSansSalle")
                                : s->Nom.str();
  c.Rectangle(r);
  if (!parSalle) {
    c.EcrireTexte(QRect(r.left() + 1, r.top(), r.width() - 2, r.height() / 2), nom,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    c.Police.setBold(false);
    c.EcrireTexte(QRect(r.left() + 1, r.top() + r.height() / 2, r.width() - 2, r.height() / 2),
                  salle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  if (ligne == 0) {
    // The room over its teachers: each cell writes the whole title where it
    // stands over the span, and shows its own part of it.
    // The span is what the list shows of the room's columns, the same for
    // each of them, so that their shares of the title meet exactly.
    const int avant = T::NombreDeColonnesMemeSalle(table_.Colonnes, i, true);
    // With rooms A, B, B, B and i = 2, avant is 1 and apres is 1. That cell is list column 3, so
    // the span runs over list columns 2 to 4, the same as its two neighbours find. An empty span
    // falls back to the cell.
    const int apres = T::NombreDeColonnesMemeSalle(table_.Colonnes, i, false);
    QRect span = l.BoxRect(colonne - avant, ligne, colonne + apres, ligne);
    if (span.isEmpty()) span = r;
    c.CouleurPinceau = 0xE6D8C8;
    c.RemplirRect(r);
    c.EcrireTexte(span.adjusted(2, 1, -2, -1), salle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  c.EcrireTexte(r.adjusted(1, 1, -1, -1), nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TFicheTableRencontre::DessinerCellule(TZemCustomList& l, int colonne, int ligne,
                                           const QRect& r) {
  TCanevas& c = l.Canvas();
  const int i = ligne - (FicAffTableRencontre::RegrouperParSalleTable ? 2 : 1);
  c.PinceauVide = false;
  c.CouleurPolice = clBlack;
  if (i < 0 || static_cast<std::size_t>(i) >= table_.Lignes.size()) {
    c.CouleurPinceau = clWhite;
    c.RemplirRect(r);
    return;
  }
  const TLigneTableRencontre& x = table_.Lignes[static_cast<std::size_t>(i)];
  if (colonne == 0) {
    c.CouleurPinceau = clBtnFace;
    c.RemplirRect(r);
    c.Police.setBold(true);
    c.EcrireTexte(QRect(r.left() + 2, r.top(), r.width() - 4, r.height() / 2), x.NomEleve,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c.Police.setBold(false);
    // The canvas keeps its font from cell to cell, so the size is saved here and put back below;
    // without that the text would shrink by a point with each name cell painted, down to 6.
    const int taille = c.Police.pointSize();
    c.Police.setPointSize(std::max(6, taille - 1));
    std::string parents = NomParent(x.Responsable1);
    if (x.Responsable2 != 0) {
      parents += ' ';
      parents += NomParent(x.Responsable2);
    }
    c.EcrireTexte(QRect(r.left() + 2, r.top() + r.height() / 2, r.width() - 4, r.height() / 2),
                  parents, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c.Police.setPointSize(taille);
    return;
  }
  const auto rencontres = x.RencontresDeLaColonne(static_cast<std::uint32_t>(colonne - 1));
  c.CouleurPinceau = TXeSkinListe::CouleurSecondaireListe(TableRencontre);
  c.RemplirRect(r);
  if (rencontres.empty()) return;
  // Several meetings can share a cell. The two triangles show the wishes of the first one only,
  // while the check for Indispensable below goes over all of them.
  const TRencontre* rc = WinRencontre::Unite().Vue().Si(rencontres.front());
  if (!rc) return;
  const QRect q = r.adjusted(1, 1, -1, -1);
  // The teacher's wish in the upper-right half, the parents' in the lower-left.
  c.CouleurCrayon = WinRencontre::CouleurVoeu(rc->VoeuProfesseur);
  c.CouleurPinceau = c.CouleurCrayon;
  c.Polygone(QPolygon({q.topRight(), q.bottomRight(), q.topLeft()}));
  c.CouleurCrayon = WinRencontre::CouleurVoeu(rc->VoeuEleve);
  c.CouleurPinceau = c.CouleurCrayon;
  c.Polygone(QPolygon({q.bottomRight(), q.bottomLeft(), q.topLeft()}));
  bool indispensable = false;
  for (const std::uint32_t n : rencontres)
    if (const TRencontre* a = WinRencontre::Unite().Vue().Si(n))
      indispensable = indispensable || a->VoeuProfesseur == Indispensable || a->VoeuEleve == Indispensable;
  c.CouleurPolice = indispensable ? graphpan::CouleurTexteContrastee(0xAAEC7E) : clBlack;
  // Bold marks a cell with more than one meeting. Bold and pen are reset afterwards, since the
  // canvas carries them into the next cell and DessinerTitre draws its frame without choosing a
  // pen colour.
  c.Police.setBold(rencontres.size() > 1);
  c.EcrireTexte(q, T::TexteCellule(rencontres), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  c.Police.setBold(false);
  c.CouleurCrayon = clBlack;
}

// Everything is rebuilt after the flip because the number of title rows changes between 1 and 2;
// the painting works out its line from the flag and would be off by one against a list still
// defined for the other form.
void TFicheTableRencontre::CheckBoxRegroupementMouseUp() {
  FicAffTableRencontre::RegrouperParSalleTable = !FicAffTableRencontre::RegrouperParSalleTable;
  Actualiser(0);
}

void TFicheTableRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  PanelAffichageRencontrePreResize();
}

void TFicheTableRencontre::PanelAffichageRencontrePreResize() {
  QWidget* p = PanelAffichageRencontre;
  const int largeur = p->width();
  // The table's text takes the lists' font size of the display size.
  const int points = std::max(WinAffichage::TailleCourante.TaillePolice, 1);
  // Qt wants a point size above 0, hence the lower bound of 1. Both the widget's font and the
  // canvas's are set, because the cells are written with the canvas's own.
  if (TableRencontre->font().pointSize() != points) {
    QFont police = TableRencontre->font();
    police.setPointSize(points);
    TableRencontre->setFont(police);
    TableRencontre->GetCanvas().Police.setPointSize(points);
  }
  PanelTitreTableau->setGeometry(0, 0, largeur, 22);
  CheckBoxRegroupement->setGeometry(5, 27, std::max(0, largeur - 10), 20);
  // The message and the checkbox overlap here; Actualiser shows one and hides the other.
  LabelMessage->setGeometry(10, 30, std::max(0, largeur - 20), 60);
  // The panel is no wider than its columns need: with 5 teachers that is 120 + 5 * 81 + 24 = 549,
  // so a width of 900 leaves 351 free on the right, while a width of 400 gives a panel of 400.
  const int contenu =
      LargeurPremiere + static_cast<int>(table_.Colonnes.size()) * (LargeurProfesseur + 1) + 24;
  const int haut = 27 + 20 + 5;
  PanelFenetreRencontre->setGeometry(0, haut, std::min(largeur, contenu),
                                     std::max(0, p->height() - haut));
  TableRencontre->setGeometry(0, 0, PanelFenetreRencontre->width(), PanelFenetreRencontre->height());
}

std::int32_t TFicheTableRencontre::GetTailleNecessaire(const TypeTailleAffichage&) { return 640; }

namespace FicAffTableRencontre {

TFicheTableRencontre* Instance() { return InstanceTable(); }

void Initialiser() {
  Traduction::AjouterTextes(TextesTable);
  RegrouperParSalleTable = true;
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "RENC", "TABLE", {"TFicheTableRencontre", [] { return new TFicheTableRencontre; }});
}

// Nothing happens when no form is registered, as the slot is then null; otherwise the destructor
// empties it.
void Finaliser() { delete InstanceTable(); }

}  // namespace FicAffTableRencontre
}  // namespace zem
