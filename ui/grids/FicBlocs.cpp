#include "ui/grids/FicBlocs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/InfosBlocs.h"
#include "ui/grids/InfosCoursRemplaces.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "ui/grids/WinGrillComplices.h"
#include "ui/grids/WinGrillCoursGenants.h"
#include "ui/grids/WinGrillMiroir.h"
#include "ui/grids/WinGrillPermutations.h"
#include "ui/grids/WinMulti.h"

#include <array>

namespace zem {

namespace {

// The actualised timetable: the mark of a course block an absence touches,
// in its top right corner.
QRect RectMarqueAbsenceClasse(const QRect& contenu) {
  return QRect(contenu.right() - 13, contenu.top() + 2, 11, 11);
}

// The view of a block: its shape, released once the event loop is back
// where it was when the block went (never under a handler of its own).
class TVueBlocQt : public TVueBloc {
 public:
  explicit TVueBlocQt(TBlocShape* forme) : forme_(forme) {}
  ~TVueBlocQt() override {
    if (!forme_) return;
    forme_->Detacher();
    forme_->hide();
    forme_->deleteLater();
  }
  void DefinirBornes(int gauche, int haut, int largeur, int hauteur) override {
    if (forme_) forme_->setGeometry(gauche, haut, std::max(largeur, 0), std::max(hauteur, 0));
  }
  void DefinirVisible(bool visible) override {
    if (forme_) forme_->setVisible(visible);
  }
  bool EstVisible() const override { return forme_ && forme_->isVisible(); }
  void Repeindre() override {
    if (forme_) forme_->update();
  }
  void AuPremierPlan() override {
    if (forme_) forme_->raise();
  }
  void ArrierePlan() override {
    if (forme_) forme_->lower();
  }
  // The cell panel the shape lies on.
  QWidget* Panneau() const { return forme_ ? forme_->parentWidget() : nullptr; }

 private:
  QPointer<TBlocShape> forme_;
};

constexpr TColor CouleurReliefClair = clWhite;
constexpr TColor CouleurRouge = 0x000000FF;
constexpr TColor CouleurMagenta = 0x00FF00FF;
constexpr TColor CouleurSourcePermutation = 0x0000FF00;
constexpr TColor CouleurCandidatPermutation = 0x00FFFF80;
constexpr TColor CouleurCandidatHorsPermutation = 0x006EFEFE;

// A frame of a thickness inside the rectangle, in one colour.
void CadrePlat(TCanevas& c, const QRect& r, int epaisseur, TColor couleur) {
  const TEtatCanevas etat(c);
  c.CouleurPinceau = couleur;
  for (int i = 0; i < epaisseur; ++i) {
    const QRect k = r.adjusted(i, i, -i, -i);
    if (k.width() <= 0 || k.height() <= 0) break;
    c.RemplirRect(QRect(k.left(), k.top(), k.width(), 1));
    c.RemplirRect(QRect(k.left(), k.bottom(), k.width(), 1));
    c.RemplirRect(QRect(k.left(), k.top(), 1, k.height()));
    c.RemplirRect(QRect(k.right(), k.top(), 1, k.height()));
  }
}

// A relief of a thickness: light on the top and left, dark on the bottom and right.
void Relief(TCanevas& c, QRect& r, int epaisseur, TColor clair, TColor sombre) {
  for (int i = 0; i < epaisseur && r.width() > 0 && r.height() > 0; ++i) {
    c.Cadre3D(r, clair, sombre);
    r.adjust(1, 1, -1, -1);
  }
}

// The black background crossed by the button face's diagonal hatching.
void FondHachure(TCanevas& c, const QRect& r) {
  const TEtatCanevas etat(c);
  c.CouleurPinceau = clBlack;
  c.RemplirRect(r);
  c.CouleurCrayon = clBtnFace;
  c.EpaisseurCrayon = 1;
  c.Hachurer(r, 8, clBtnFace, clBtnFace);
}

// The longest start of the text whose width fits.
std::string Ajuster(const TCanevas& c, const std::string& texte, int largeur) {
  return Blocs::DebutQuiTient(texte, "",
                              [&](const std::string& t) { return c.LargeurTexte(t) <= largeur; });
}

// The text cut with "..." to fit the width.
std::string CouperAvecPoints(const TCanevas& c, const std::string& texte, int largeur) {
  if (c.LargeurTexte(texte) <= largeur) return texte;
  return Blocs::DebutQuiTient(texte, "...",
                              [&](const std::string& t) { return c.LargeurTexte(t) <= largeur; }) +
         "...";
}

bool EstSelectionne(const TModeleGrilleZoom& g, std::uint32_t cours) {
  if (!g.Selection) return false;
  const std::vector<std::uint32_t> s = g.CoursSelectionnes();
  if (std::find(s.begin(), s.end(), cours) != s.end()) return true;
  TCours c{};
  return WinCours::Unite().CopierArticle(cours, &c) && c.Parente == WinCours::CoursFils &&
         std::find(s.begin(), s.end(), c.CoursPere) != s.end();
}

// The display genre and resource of the block's row at this paint.
void GenreDAffichage(TBloc& b) {
  TFormeBloc& f = b.Forme;
  f.GenreAffichage = 0;
  f.RessourceAffichee = 0;
  if (!b.Ligne) return;
  const TLigneBlocs& l = *b.Ligne;
  f.GenreAffichage = WinMulti::GenreDeLAffichage(l.Genre());
  f.RessourceAffichee = l.Ressource();
  f.GenreInfos = InfosBlocs::GenreInfos(f.GenreAffichage);
}

struct TPeinture {
  TCanevas& C;
  TBloc& B;
  const TModeleGrilleZoom& G;
  int E = 0;
  bool Vertical = true;
};

// What a course's cell of a block is asked to say.
InfosBlocs::TDemandeContenu DemandeContenu(const TBloc& b, const TModeleGrilleZoom& g,
                                           std::uint32_t cours) {
  InfosBlocs::TDemandeContenu demande;
  demande.Cours = cours;
  demande.GenreAffichage = b.Forme.GenreAffichage;
  demande.Ressource = b.Forme.RessourceAffichee;
  demande.Semaines = g.VueSemainesCours() ? g.SemainesCoursVue() : g.Semaines();
  demande.UneSeuleInfo = b.Forme.UneSeuleInfo;
  demande.GenreCours = b.Forme.Genre == GenreBloc::Cours;
  return demande;
}

// The cell of one course of a block (kinds 0 and 5).
void PeindreCours(TPeinture& p, std::uint32_t cours, const QRect& contenu) {
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  TCours rec{};
  if (!WinCours::Unite().Handle() || !WinCours::Unite().CopierArticle(cours, &rec)) return;
  Blocs::TPlaceCours place;
  Blocs::PlaceDuCours(cours, place);
  const int s = EstSelectionne(p.G, cours) ? 1 : 0;
  const int m = p.E / 2 + s;
  const int r = m + s * (p.E + m);
  // The text is written over the cell's frames, inside the frame the
  // current block draws over a selected course where the cell is tall
  // enough, else centred with at least one line: selecting a small course
  // never takes its text away nor hides it under the red frame.
  const int hauteurLigne = std::max(c.HauteurTexte("Ag"), 1);
  const int hauteurCellule =
      p.Vertical ? place.Duree * p.G.HauteurLigne() : contenu.height();
  const int cadreCourant = p.E / 2 + 1 + p.E + 1;
  const int retrait =
      s != 0 ? std::max(p.E / 2, std::min(cadreCourant, (hauteurCellule - hauteurLigne) / 2))
             : p.E / 2;
  QRect cellule = contenu;
  const bool plusieurs = p.B.NombreCours() > 1;
  const int decalage = static_cast<int>(place.Place - static_cast<std::int64_t>(p.B.Place));
  int disponible = 0;
  const bool moities = p.B.Forme.SemaineInitiale == SemaineAB && p.G.Mode() == SemaineAB &&
                       !WinGrill::Affichages.IndisponibilitesSession &&
                       p.B.Forme.Genre != GenreBloc::AbsencesClasse;
  if (p.Vertical) {
    if (plusieurs) {
      cellule.setTop(contenu.top() + decalage * p.G.HauteurLigne());
      cellule.setHeight(place.Duree * p.G.HauteurLigne() - 2);
    }
    disponible = place.Duree * p.G.HauteurLigne() - 2 * retrait;
    if (moities) {
      const int milieu = (cellule.left() + cellule.right() + 1) / 2;
      if (place.Semaine == SemaineA) cellule.setRight(milieu - 1);
      if (place.Semaine == SemaineB) cellule.setLeft(milieu);
    }
  } else {
    if (plusieurs) {
      cellule.setLeft(contenu.left() + decalage * p.G.LargeurColonne());
      cellule.setWidth(place.Duree * p.G.LargeurColonne() - 2);
    }
    if (moities) {
      const int milieu = (cellule.top() + cellule.bottom() + 1) / 2;
      if (place.Semaine == SemaineA) cellule.setBottom(milieu - 1);
      if (place.Semaine == SemaineB) cellule.setTop(milieu);
    }
    disponible = cellule.height() - 2 * retrait;
  }
  int lignes = std::max(disponible / hauteurLigne, 0);
  // What the cell says, computed for this cell alone.
  const InfosBlocs::TContenuCours contenuCours =
      InfosBlocs::ContenuCours(DemandeContenu(p.B, p.G, cours));
  if (p.B.Forme.Genre == GenreBloc::OccupationGenante) lignes = std::min(lignes, 1);
  lignes = std::min(lignes, contenuCours.NombreLignes);
  c.CouleurPinceau = contenuCours.Couleur;
  c.PinceauVide = false;
  c.RemplirRect(cellule);
  // An accomplice of the course held over the grid is hatched in red.
  if (WinGrill::TypesComplice(cours) != 0) {
    c.CouleurCrayon = CouleurRouge;
    c.EpaisseurCrayon = 2;
    c.Hachurer(cellule, 8, CouleurRouge, CouleurRouge);
    c.EpaisseurCrayon = 1;
  }
  // The marks at the corners of the cell.
  const int coin = r + 2;
  if (rec.Etat == WinCours::Impose || rec.Etat == WinCours::ToujoursPose) {
    const QPixmap& image = FicBlocs::ImageBloc(
        rec.Etat == WinCours::Impose ? FicBlocs::VerrouRougePetit : FicBlocs::VerrouVertPetit);
    c.DessinerImage({cellule.right() + 1 - coin - image.width(), cellule.top() + coin}, image);
  }
  const bool pere = rec.Parente == WinCours::CoursPereDeFils;
  if (!pere && rec.Parente == WinCours::CoursFils) {
    TCours parent{};
    const bool malPrecise =
        WinCours::Unite().CopierArticle(rec.CoursPere, &parent) && (parent.InfosCours & 1) != 0;
    c.DessinerImage({cellule.left() + coin, cellule.top() + coin},
                    FicBlocs::ImageBloc(malPrecise ? FicBlocs::CoursPersoFilsMalPrecise
                                                   : FicBlocs::CoursPersoFils));
  } else if (!pere && WinCours::EstCoEnseignementCours(cours) &&
             p.B.Forme.Genre != GenreBloc::OccupationGenante) {
    c.DessinerImage({cellule.left() + coin, cellule.top() + coin},
                    FicBlocs::ImageBloc(FicBlocs::CoursCoEnseignement));
  }
  // The frames (none for a parent course).
  if (!pere) {
    QRect cadre = cellule;
    const bool permutation = WinGrill::Affichages.PermutationEnPreparation;
    // A course in the way of the current block takes part as a course with
    // no reason of its own: framed in white.
    const bool genant = WinGrill::EstCoursGenant(cours) && WinGrill::CoursGenantsDisponibles(p.G);
    // The swap sought for the grid's source course: the source, the target
    // and the candidates found take part, each candidate with what would
    // hinder either side at the other's place.
    const std::uint32_t source = p.G.NumeroCoursSourcePermutation();
    const std::uint32_t cible = p.G.NumeroCoursCiblePermutation();
    TRaisons ici = 0, laBas = 0;
    const bool candidat = source != 0 && WinGrill::SourceCandidatsPermutation() == source &&
                          WinGrill::RaisonsPermutationCours(cours, ici, laBas);
    const bool participe = source != 0 && (cours == source || cours == cible || candidat);
    if (p.B.Forme.Genre == GenreBloc::OccupationGenante || WinGrill::Affichages.PrecisionsAffichees)
      cadre.adjust(r, r, -r, -r);
    else
      Relief(c, cadre, s != 0 || permutation || genant || participe ? r : 1, CouleurReliefClair,
             clBlack);
    if (s != 0 || genant || participe) {
      TColor couleur = CouleurRouge;
      if (genant)
        couleur = clWhite;
      else if (!participe)
        couleur = rec.Parente == WinCours::CoursFils ? CouleurMagenta : CouleurRouge;
      else if (cours == source)
        couleur = CouleurSourcePermutation;
      else if (cours == cible)
        couleur = CouleurRouge;
      else if (ici == 0 && laBas == 0)
        couleur = clWhite;
      else
        couleur = p.G.ModeAffichageCoursPermutables() ? CouleurCandidatPermutation
                                                       : CouleurCandidatHorsPermutation;
      CadrePlat(c, cadre, p.E, couleur);
      cadre.adjust(p.E, p.E, -p.E, -p.E);
      Relief(c, cadre, r, clBlack, CouleurReliefClair);
    }
  }
  // The lines, centred down the cell.
  const bool ligneParties = !contenuCours.Parties.empty() && lignes > 0;
  int haut = retrait;
  if (lignes * hauteurLigne <= disponible)
    haut = retrait + (disponible - lignes * hauteurLigne) / 2;
  QRect ligne(cellule.left() + retrait, cellule.top() + haut, cellule.width() - 2 * retrait,
              hauteurLigne);
  c.CouleurCrayon = contenuCours.Couleur;
  c.CouleurPolice = graphpan::CouleurTexteContrastee(contenuCours.Couleur);
  const bool ecrire = !(p.B.Forme.UneSeuleInfo && ligne.width() < 24);
  const QRect ligneDesParties = ligne;
  if (ligneParties) ligne.translate(0, hauteurLigne);
  const int informations = lignes - (ligneParties ? 1 : 0);
  int ecrites = 0;
  for (const InfosBlocs::TElement& e : contenuCours.Elements) {
    if (ecrites >= informations) break;
    std::string texte;
    if (e.Genre == WinChoixAffichagePlanning::InfoMatiere)
      texte = InfosBlocs::TexteElement({e.Genre, 0, contenuCours.Matiere, 0, {}});
    else
      texte = InfosBlocs::TexteElement(e);
    if (e.Genre == WinChoixAffichagePlanning::InfoProfesseur ||
        (e.Genre == WinChoixAffichagePlanning::InfoClasse && e.NomGroupe.empty()) ||
        e.Genre == WinChoixAffichagePlanning::InfoSalle) {
      if (const auto& ajuste = InfosBlocs::Services.LibelleAjuste)
        texte = ajuste(e.GenreRessource, e.Objet,
                       [&c](const std::string& t) { return c.LargeurTexte(t); },
                       cellule.width() - 6);
      else
        texte = Ajuster(c, texte, cellule.width() - 6);
    }
    if (ecrire) c.EcrireTexte(ligne, texte, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    ligne.translate(0, hauteurLigne);
    ++ecrites;
  }
  if (ligneParties && ecrire) {
    std::string parties;
    for (const std::uint32_t partie : contenuCours.Parties) {
      if (!parties.empty()) parties += ", ";
      parties += WinRessource::UniteRessource(TGenreRessource::PartieDeClasse)->Libelle(partie);
    }
    const TEtatCanevas police(c);
    c.Police.setPointSize(std::max(c.Police.pointSize() - 2, 1));
    c.Police.setUnderline(true);
    c.EcrireTexte(ligneDesParties, CouperAvecPoints(c, parties, cellule.width() - 6),
                  DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
}

}  // namespace

namespace {

// The keys of a click on a course as the grid reads them.
std::uint8_t Touches(Qt::KeyboardModifiers m, bool double_) {
  std::uint8_t t = double_ ? ClicDouble : 0;
  if (m.testFlag(Qt::ControlModifier)) t |= ClicCtrl;
  if (m.testFlag(Qt::AltModifier)) t |= ClicAlt;
  if (m.testFlag(Qt::ShiftModifier)) t |= ClicMajuscule;
  return t;
}

// The overlay of a cell panel that shows the frame of a drag above the
// blocks, so that a move repaints neither the grid nor its blocks.
class TCadreGlissement : public QWidget {
 public:
  explicit TCadreGlissement(QWidget* panneau) : QWidget(panneau) {
    setObjectName(QStringLiteral("CadreGlissement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  TRectangle Cadre;
  int Epaisseur = 0;
  TColor Couleur = 0;
  // The panel's pixels kept when the drag began: painted back under the
  // frame, so that moving it repaints nothing of the panel (empty: the
  // overlay is transparent and the panel shows through).
  QPixmap Fond;

  // The region a frame takes on the overlay.
  QRect Zone(const TRectangle& r) const {
    return QRect(r.Left, r.Top, r.Largeur(), r.Hauteur()).adjusted(-1, -1, 1, 1);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter peintre(this);
    if (!Fond.isNull()) {
      peintre.setClipRegion(e->region());
      peintre.drawPixmap(0, 0, Fond);
    }
    if (Cadre.Largeur() <= 0 || Cadre.Hauteur() <= 0) return;
    TCanevasPeintre c(&peintre);
    const int retrait = Epaisseur / 2 + 1;
    QRect r(Cadre.Left, Cadre.Top, Cadre.Largeur(), Cadre.Hauteur());
    r.adjust(retrait, retrait, -retrait, -retrait);
    CadrePlat(c, r, Epaisseur, Couleur);
    CadrePlat(c, r.adjusted(Epaisseur, Epaisseur, -Epaisseur, -Epaisseur), 1, clWhite);
  }
};

TCadreGlissement* Superposition(const QWidget* panneau) {
  if (panneau)
    for (QObject* o : panneau->children())
      if (auto* s = dynamic_cast<TCadreGlissement*>(o)) return s;
  return nullptr;
}

// The cursor that tells which way the edge under the pointer moves.
void DefinirCurseur(QWidget& forme, int curseur) {
  if (curseur >= Glissement::CurseurBas && curseur <= Glissement::CurseurHautBas)
    forme.setCursor(Qt::SizeVerCursor);
  else if (curseur >= Glissement::CurseurDroite && curseur <= Glissement::CurseurGaucheDroite)
    forme.setCursor(Qt::SizeHorCursor);
  else
    forme.unsetCursor();
}

// The time of a handler of a shape: the displays wait before freeing blocks.
class TSourisSurBloc {
 public:
  TSourisSurBloc() { ++WinGrill::SourisSurBloc; }
  ~TSourisSurBloc() { --WinGrill::SourisSurBloc; }
  TSourisSurBloc(const TSourisSurBloc&) = delete;
  TSourisSurBloc& operator=(const TSourisSurBloc&) = delete;
};

// A refusal of the course's change, in the program's own words.
void Signaler(const std::exception& e) {
  VclDialogue::AfficherMessage(true, e.what(), "", gmInformation, {mdbOk});
}

}  // namespace

// ---------------------------------------------------------------------------

TBlocShape::TBlocShape(TBloc& Bloc, QWidget* Panneau, TModeleGrilleZoom& Grille)
    : QWidget(Panneau), bloc_(&Bloc), grille_(Grille) {
  setObjectName(QStringLiteral("BlocShape"));
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  QFont police(QStringLiteral("Arial"));
  police.setBold(true);
  setFont(police);
  hide();
}

void TBlocShape::paintEvent(QPaintEvent*) {
  if (!bloc_) return;
  QPainter peintre(this);
  TCanevasPeintre canevas(&peintre);
  canevas.Police = font();
  FicBlocs::PeindreBloc(canevas, *bloc_, grille_, rect());
}

bool TBlocShape::EstBlocCourant() const { return bloc_ && bloc_ == grille_.BlocCourant(); }

void TBlocShape::ChoisirSegment(int k) {
  if (!bloc_) return;
  TFormeBloc& f = bloc_->Forme;
  f.SegmentDebut = f.SegmentFin = -1;
  if (const auto& segments = InfosBlocs::Services.SegmentsAbsenceClasse)
    for (const InfosBlocs::TSegmentBloc& s :
         segments(bloc_->Cours(1), static_cast<std::int32_t>(bloc_->Place),
                  static_cast<std::int32_t>(bloc_->Duree)))
      if (s.Premiere <= k && k <= s.Derniere) {
        f.SegmentDebut = s.Premiere;
        f.SegmentFin = s.Derniere;
      }
  update();
}

void TBlocShape::mousePressEvent(QMouseEvent* e) {
  // On the teachers' absences grid the mouse paints absences over the
  // cells, blocks included: the cells' panel has the event.
  if (bloc_ && bloc_->Forme.Genre == GenreBloc::AbsencesProfesseur) {
    e->ignore();
    return;
  }
  const TSourisSurBloc souris;
  if (bloc_ && e->button() == Qt::RightButton) {
    // On a zoom grid's current block (the grids with a ghost block): its
    // courses in the way shown or taken off.
    if (EstBlocCourant() && grille_.BlocFantome() &&
        !grille_.ModeAffichageCoursPermutables())
      WinGrill::BasculerCoursGenants(grille_);
    return;
  }
  if (bloc_ && e->button() == Qt::LeftButton && bloc_->Forme.Genre == GenreBloc::AbsencesClasse &&
      bloc_->NombreCours() == 1) {
    const QPoint local = e->position().toPoint();
    const bool vertical = grille_.OrientationGrille() == 2;
    const int pas = vertical ? grille_.HauteurLigne() : grille_.LargeurColonne();
    const int k = pas > 0 ? (vertical ? local.y() : local.x()) / pas : 0;
    // The segment pressed is framed; a press outside the segments clears it.
    ChoisirSegment(k);
    // The mark of the actualised timetable opens the course as held at the
    // place clicked.
    if (InfosBlocs::Services.OuvrirCoursActualise &&
        RectMarqueAbsenceClasse(rect()).adjusted(-3, -3, 3, 3).contains(local)) {
      InfosBlocs::Services.OuvrirCoursActualise(
          bloc_->Cours(1), static_cast<std::int32_t>(bloc_->Place) +
                               std::clamp(k, 0, static_cast<int>(bloc_->Duree) - 1));
      return;
    }
  }
  if (!bloc_ || e->button() != Qt::LeftButton || !grille_.AvecSelection()) return;
  const QPoint p = pos() + e->position().toPoint();
  const std::uint8_t genre = bloc_->Forme.Genre;
  if (genre == GenreBloc::Fantome) return;
  if (!EstBlocCourant()) {
    // A course block: the course of the button pressed in its strip, else
    // the course it shows alone, is selected.
    TBlocBoutons& boutons = bloc_->Forme.Boutons;
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    const bool alt = e->modifiers().testFlag(Qt::AltModifier);
    const QPoint local = e->position().toPoint();
    std::uint32_t cours = 0;
    if (bloc_->NombreCours() > 1) {
      const int bouton =
          boutons.BoutonAuPoint(local.x(), local.y(), grille_.OrientationGrille() == 2);
      if (bouton > 0) {
        const std::uint32_t position = boutons.Presser(bouton, ctrl);
        update();
        // An arrow only moves the strip.
        if (position == 0) return;
        cours = bloc_->Cours(static_cast<int>(position));
      }
    }
    if (cours == 0 && bloc_->NombreCours() > 0 && boutons.NombreAffiches() == 1)
      cours = bloc_->Cours(static_cast<int>(boutons.Affiche(1)));
    if (cours == 0) return;
    grille_.SelectionnerCours(bloc_, cours, Touches(e->modifiers(), false));
    // The course clicked again: the grid shows the weeks of that course.
    const TBloc* courant = grille_.BlocCourant();
    if (!ctrl && !alt && !WinGrill::Affichages.GrilleAbsencesClasse &&
        !WinGrill::Affichages.GrilleAbsencesProfesseurs && courant && courant->EstVisible())
      grille_.DefinirVueSemainesCours(true);
    return;
  }
  setFocus();
  Glissement::TLimitesDuree limites;
  {
    TGardePosition garde(WinCours::Unite());
    if (bloc_->NombreCours() > 0 && WinCours::AllerAuCours(bloc_->Cours(1)))
      limites = Glissement::LimitesDuCoursCourant();
  }
  Glissement::Commencer(*bloc_, grille_, p.x(), p.y(), curseur_, limites);
  if (bloc_->Forme.Genre != GenreBloc::Courant) WinGrill::RecopierBlocCourant(grille_);
  update();
  MontrerCadres();
  Evaluer();
}

bool TBlocShape::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  // The hint says what a line of the cell means where its text does not.
  std::string bulle;
  if (bloc_ && bloc_->Forme.Genre == GenreBloc::Cours && bloc_->NombreCours() > 0) {
    const int rang = bloc_->NombreCours() == 1 || bloc_->Forme.Boutons.NombreAffiches() == 0
                         ? 1
                         : static_cast<int>(bloc_->Forme.Boutons.Affiche(1));
    const InfosBlocs::TContenuCours contenu =
        InfosBlocs::ContenuCours(DemandeContenu(*bloc_, grille_, bloc_->Cours(rang)));
    for (const InfosBlocs::TElement& element : contenu.Elements) {
      const std::string ligne = InfosBlocs::BulleElement(element);
      if (ligne.empty()) continue;
      if (!bulle.empty()) bulle += "\n";
      bulle += ligne;
    }
  }
  if (bulle.empty()) {
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), VersQString(bulle), this);
  }
  return true;
}

void TBlocShape::mouseMoveEvent(QMouseEvent* e) {
  // On the teachers' absences grid the mouse paints absences over the
  // cells, blocks included: the cells' panel has the event.
  if (bloc_ && bloc_->Forme.Genre == GenreBloc::AbsencesProfesseur) {
    e->ignore();
    return;
  }
  const TSourisSurBloc souris;
  if (!bloc_) return;
  const QPoint p = pos() + e->position().toPoint();
  if (bloc_->Forme.EnDeplacement) {
    // The frame and the evaluation follow only a change of a provisional value.
    if (Glissement::Deplacer(*bloc_, grille_, p.x(), p.y())) {
      // The other grids' blocks take the provisional values their frames show.
      WinGrill::RecopierBlocCourant(grille_);
      MontrerCadres();
      Evaluer();
      // The course held over a new place: the courses that would make it
      // pass a limit there are marked.
      if (bloc_->Forme.Genre == GenreBloc::Courant && EstBlocCourant())
        WinGrill::ChercherComplices(grille_);
      // The courses in the way shown follow the block to where it is dragged.
      if (EstBlocCourant() && WinGrill::CoursGenantsDisponibles(grille_))
        WinGrill::MontrerCoursGenants(grille_);
    }
    return;
  }
  const TFormeBloc& f = bloc_->Forme;
  const bool immobile = bloc_->Place == f.PlaceInitiale && bloc_->Semaine == f.SemaineInitiale;
  curseur_ = EstBlocCourant() && immobile && !WinFichier::EnConsultation()
                 ? Glissement::CurseurSurvol(f, grille_.OrientationGrille(), width(), height(),
                                             static_cast<int>(e->position().x()),
                                             static_cast<int>(e->position().y()))
                 : Glissement::CurseurDefaut;
  DefinirCurseur(*this, curseur_);
}

void TBlocShape::mouseReleaseEvent(QMouseEvent* e) {
  // On the teachers' absences grid the mouse paints absences over the
  // cells, blocks included: the cells' panel has the event.
  if (bloc_ && bloc_->Forme.Genre == GenreBloc::AbsencesProfesseur) {
    e->ignore();
    return;
  }
  const TSourisSurBloc souris;
  curseur_ = Glissement::CurseurDefaut;
  unsetCursor();
  if (!bloc_ || !bloc_->Forme.EnDeplacement) return;
  const Glissement::TFinGlissement fin = Glissement::Terminer(*bloc_);
  WinGrill::AbandonnerComplices();
  WinGrill::RecopierBlocCourant(grille_);
  MontrerCadres();
  update();
  try {
    switch (fin) {
      case Glissement::TFinGlissement::Semaine:
        grille_.ChangerFrequenceCours();
        break;
      case Glissement::TFinGlissement::Duree:
        grille_.ChangerDureeCours();
        break;
      case Glissement::TFinGlissement::Deplacement:
        Evaluer();
        break;
      case Glissement::TFinGlissement::Rien:
        break;
    }
  } catch (const EZem& x) {
    Signaler(x);
  }
}

void TBlocShape::mouseDoubleClickEvent(QMouseEvent* e) {
  // On the teachers' absences grid the mouse paints absences over the
  // cells, blocks included: the cells' panel has the event.
  if (bloc_ && bloc_->Forme.Genre == GenreBloc::AbsencesProfesseur) {
    e->ignore();
    return;
  }
  const TSourisSurBloc souris;
  if (bloc_ && !EstBlocCourant() && e->button() == Qt::LeftButton && grille_.AvecSelection() &&
      bloc_->Forme.Genre != GenreBloc::Fantome && bloc_->NombreCours() > 0 &&
      bloc_->Forme.Boutons.NombreAffiches() == 1) {
    // A double click on a course block selects its course as a double click.
    const std::uint32_t cours = bloc_->Cours(static_cast<int>(bloc_->Forme.Boutons.Affiche(1)));
    if (cours != 0) grille_.SelectionnerCours(bloc_, cours, Touches(e->modifiers(), true));
    return;
  }
  if (!EstBlocCourant() || e->button() != Qt::LeftButton || curseur_ != Glissement::CurseurDefaut ||
      WinFichier::EnConsultation() || grille_.ModeAffichageDiagnosticEchec())
    return;
  const TFormeBloc& f = bloc_->Forme;
  TCours c{};
  const bool place = bloc_->NombreCours() > 0 && Blocs::CopierCours(bloc_->Cours(1), c) &&
                     c.Place <= Blocs::PlacesParSemaine() - 1;
  // A block left where its course is placed has nothing to place.
  if (bloc_->Place == f.PlaceInitiale && bloc_->Semaine == f.SemaineInitiale && place) return;
  try {
    grille_.PlacerCoursDuBloc();
  } catch (const EZem& x) {
    Signaler(x);
  }
}

void TBlocShape::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && bloc_ && bloc_->Forme.EnDeplacement) {
    AnnulerGlissement();
    return;
  }
  // Escape on the current block at rest puts it down, as a placement
  // refused does: the places it could take go with it.
  if (e->key() == Qt::Key_Escape && bloc_ && EstBlocCourant() && bloc_->EstVisible()) {
    WinGrill::CacherBlocsCourants();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TBlocShape::AnnulerGlissement() {
  if (!bloc_) return;
  Glissement::Annuler(*bloc_);
  WinGrill::AbandonnerComplices();
  WinGrill::RecopierBlocCourant(grille_);
  curseur_ = Glissement::CurseurDefaut;
  unsetCursor();
  MontrerCadres();
  update();
}

void TBlocShape::MontrerCadres() {
  if (!bloc_) return;
  const TFormeBloc& f = bloc_->Forme;
  const TColor couleur = WinGrill::Affichages.PermutationEnPreparation
                             ? FicBlocs::CouleurCadrePermutation
                             : FicBlocs::CouleurCadreCourant;
  const TRectangle cadre = f.EnDeplacement ? f.CadreProvisoire : TRectangle{};
  FicBlocs::MontrerCadreGlissement(parentWidget(), cadre, f.Epaisseur, couleur);
  // The other grids of the zoom-grid display follow the drag.
  if (!WinGrill::Affichages.GrilleZoomActive || !EstBlocCourant()) return;
  for (TModeleGrilleZoom* autre : WinGrill::GrillesOuvertes()) {
    const TBloc* b = autre->BlocCourant();
    const auto* vue = b ? dynamic_cast<const TVueBlocQt*>(b->Vue()) : nullptr;
    if (autre == &grille_ || !vue || !b->Ligne) continue;
    FicBlocs::MontrerCadreGlissement(
        vue->Panneau(),
        f.EnDeplacement ? Glissement::CadreMiroir(*bloc_, grille_, *autre) : TRectangle{},
        b->Forme.Epaisseur, couleur);
  }
}

void TBlocShape::Evaluer() {
  if (!bloc_ || !bloc_->EstVisible()) return;
  try {
    Glissement::EvaluerCoursProvisoire(*bloc_, grille_);
  } catch (const EZem& x) {
    Signaler(x);
  }
}

std::unique_ptr<TVueBloc> CreerVueBloc(TBloc& Bloc, QWidget* Panneau, TModeleGrilleZoom& Grille) {
  return std::make_unique<TVueBlocQt>(new TBlocShape(Bloc, Panneau, Grille));
}

namespace FicBlocs {

void MontrerCadreGlissement(QWidget* Panneau, const TRectangle& Cadre, int Epaisseur,
                            TColor Couleur) {
  if (!Panneau) return;
  const bool vide = Cadre.Largeur() <= 0 || Cadre.Hauteur() <= 0;
  TCadreGlissement* s = Superposition(Panneau);
  if (!s && vide) return;
  if (!s) s = new TCadreGlissement(Panneau);
  const TRectangle avant = s->Cadre;
  s->Cadre = vide ? TRectangle{} : Cadre;
  s->Epaisseur = Epaisseur;
  s->Couleur = Couleur;
  if (vide && !s->Fond.isNull()) {
    // The drag is over: the panel is seen again.
    s->Fond = QPixmap();
    s->setAttribute(Qt::WA_OpaquePaintEvent, false);
  }
  const bool deplacee = s->isVisible() && !vide && !s->Fond.isNull() && s->geometry() == Panneau->rect();
  s->setGeometry(Panneau->rect());
  s->setVisible(!vide);
  if (vide) return;
  s->raise();
  if (deplacee)
    // Over the kept pixels only the old and new frames change.
    s->update(QRegion(s->Zone(avant)) + s->Zone(s->Cadre));
  else
    s->update();
}

void FigerFondCadreGlissement(QWidget* Panneau) {
  if (!Panneau) return;
  TCadreGlissement* s = Superposition(Panneau);
  if (!s) {
    s = new TCadreGlissement(Panneau);
    s->hide();
  }
  // Taken without the overlay, then painted by it alone.
  const bool visible = s->isVisible();
  s->hide();
  s->Fond = Panneau->grab();
  s->setAttribute(Qt::WA_OpaquePaintEvent, true);
  s->setGeometry(Panneau->rect());
  if (visible) {
    s->show();
    s->raise();
  }
}

TRectangle CadreGlissementMontre(const QWidget* Panneau) {
  const TCadreGlissement* s = Superposition(Panneau);
  return s && s->isVisible() ? s->Cadre : TRectangle{};
}

const QPixmap& ImageBloc(TImageBloc Image) {
  // Loaded once, on their first paint.
  static const std::array<QPixmap, 5> images = [] {
    std::array<QPixmap, 5> a;
    const char* noms[] = {"CoursPersoFils", "CoursPersoFilsMalPrecise", "VerrouRougePetit",
                          "VerrouVertPetit", "CoursCoEnseignement"};
    for (std::size_t i = 0; i < a.size(); ++i)
      a[i] = QPixmap::fromImage(
          Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, noms[i]));
    return a;
  }();
  return images[static_cast<std::size_t>(Image)];
}

void DessinerBoutons(TCanevas& c, TBloc& b, const TModeleGrilleZoom& g, QRect& rect) {
  const TEtatCanevas etat(c);
  TBlocBoutons& boutons = b.Forme.Boutons;
  const bool vertical = g.OrientationGrille() == 2;
  rect.adjust(1, 1, -1, -1);
  const int duree = static_cast<int>(b.Duree);
  const int t = vertical
                    ? std::min(g.LargeurColonne() * 15 / 100, g.HauteurLigne() * 30 * duree / 100)
                    : std::min(g.LargeurColonne() * 30 * duree / 100, g.HauteurLigne() * 15 / 100);
  const QRect zone = vertical ? QRect(1, 1, t, rect.bottom()) : QRect(1, 1, rect.right(), t);
  boutons.DefinirZone(
      {zone.left(), zone.top(), zone.left() + zone.width(), zone.top() + zone.height()}, vertical);
  c.CouleurPinceau = clBlack;
  c.RemplirRect(zone);
  c.CouleurCrayon = clBtnFace;
  c.Hachurer(zone, 8, clBtnFace, clBtnFace);
  QRect cadre = zone;
  Relief(c, cadre, 1, clBtnHighlight, clBtnShadow);
  const int visibles = std::min(boutons.NombreVisibles, boutons.NombreBoutons);
  for (int i = 1; i <= visibles; ++i) {
    const QRect carre = vertical ? QRect(zone.left(), zone.top() + (i - 1) * t, t, t)
                                 : QRect(zone.left() + (i - 1) * t, zone.top(), t, t);
    const std::uint32_t position = boutons.PositionDuBouton(i);
    const bool choisi = position != 0 && std::binary_search(boutons.Selectionnes.begin(),
                                                            boutons.Selectionnes.end(), position);
    const bool affiche = position != 0 && std::binary_search(boutons.Affiches.begin(),
                                                             boutons.Affiches.end(), position);
    c.CouleurPinceau = choisi ? clYellow : affiche ? clWhite : clBtnFace;
    c.RemplirRect(carre);
    if (position == 0) {
      // An arrow, back for the first button, forward for the last.
      const bool premier = i == 1;
      const QRect k = carre.adjusted(2, 2, -2, -2);
      QPolygon triangle;
      if (vertical)
        triangle << (premier ? QPoint(k.center().x(), k.top()) : QPoint(k.center().x(), k.bottom()))
                 << (premier ? k.bottomLeft() : k.topLeft())
                 << (premier ? k.bottomRight() : k.topRight());
      else
        triangle << (premier ? QPoint(k.left(), k.center().y()) : QPoint(k.right(), k.center().y()))
                 << (premier ? k.topRight() : k.topLeft())
                 << (premier ? k.bottomRight() : k.bottomLeft());
      c.CouleurPinceau = clBlack;
      c.CouleurCrayon = clBlack;
      c.Polygone(triangle);
    } else {
      TCours rec{};
      const std::uint32_t cours = b.Cours(static_cast<int>(position));
      const bool impose = WinCours::Unite().CopierArticle(cours, &rec) &&
                          rec.Etat == WinCours::Impose && b.Forme.Genre == GenreBloc::Cours;
      const TEtatCanevas police(c);
      c.Police.setPixelSize(std::max(boutons.TailleChiffres, 1));
      c.CouleurPolice = impose ? CouleurRouge : clBlack;
      c.EcrireTexte(carre, std::to_string(position), DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
    QRect relief = carre;
    if (choisi || affiche)
      Relief(c, relief, 1, clBtnShadow, clBtnHighlight);
    else
      Relief(c, relief, 1, clBtnHighlight, clBtnShadow);
  }
  if (vertical)
    rect.setLeft(zone.left() + zone.width());
  else
    rect.setTop(zone.top() + zone.height());
  rect.adjust(-1, -1, 1, 1);
}

namespace {

// The rectangle of the places premiere..derniere of a block (counted from
// its first), within its content.
QRect RectPlaces(const TPeinture& p, const QRect& contenu, int premiere, int derniere) {
  QRect r = contenu;
  if (p.Vertical) {
    r.setTop(contenu.top() + premiere * p.G.HauteurLigne());
    r.setBottom(contenu.top() + (derniere + 1) * p.G.HauteurLigne() - 1);
  } else {
    r.setLeft(contenu.left() + premiere * p.G.LargeurColonne());
    r.setRight(contenu.left() + (derniere + 1) * p.G.LargeurColonne() - 1);
  }
  return r.intersected(contenu);
}

QRect RectPlace(const TPeinture& p, const QRect& contenu, int k) {
  return RectPlaces(p, contenu, k, k);
}

// The places of the block where the shown teacher replaces the course's
// absent teacher in the shown weeks: white, the first of each run saying
// "Remplacement" in blue, the second the subject of the replacement. False
// when he replaces it nowhere.
bool PeindreCoursRemplace(TPeinture& p, std::uint32_t cours, const QRect& contenu) {
  const TInfosCoursRemplaces* infos = p.G.CoursRemplaces();
  const std::uint32_t remplacant = p.B.Forme.RessourceAffichee;
  Blocs::TPlaceCours pc;
  if (!infos || remplacant == 0 || !Blocs::PlaceDuCours(cours, pc)) return false;
  const auto debutBloc = static_cast<std::int32_t>(p.B.Place);
  std::int32_t premiere = std::max(debutBloc, static_cast<std::int32_t>(pc.Place));
  std::int32_t derniere = std::min(static_cast<std::int32_t>(pc.Place + pc.Duree - 1),
                                   debutBloc + static_cast<std::int32_t>(p.B.Duree) - 1);
  TypeDomaineHebdomadaire semaines = p.G.Semaines();
  infos->PlagesRemplacees(remplacant, cours, premiere, derniere, semaines);
  if (semaines.Vide()) return false;
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  int rang = 0;
  std::int32_t debutSuite = premiere;
  for (std::int32_t place = premiere; place <= derniere; ++place) {
    if (!infos->EstRemplaceALaPlace(remplacant, cours, place, semaines)) {
      rang = 0;
      continue;
    }
    if (rang == 0) debutSuite = place;
    const QRect r = RectPlace(p, contenu, place - debutBloc);
    c.CouleurPinceau = clWhite;
    c.PinceauVide = false;
    c.RemplirRect(r);
    c.CouleurPolice = clBlue;
    if (rang == 0)
      c.EcrireTexte(r, Traduction::Traduire("FicBlocsRemplacement"),
                    DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    else if (rang == 1)
      c.EcrireTexte(
          r.adjusted(2, 0, -2, 0),
          WinMatiere::LibelleMatiere(infos->MatiereRemplacement(cours, remplacant, debutSuite, semaines)),
          DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    ++rang;
  }
  return true;
}

// The teachers' absences grid: each place of the block where the shown
// weeks hold an absence takes the reason's colour (hatched red when the
// weeks differ) and says what becomes of the course there.
void PeindreAbsencesDuBloc(TPeinture& p, std::uint32_t cours, const QRect& contenu) {
  if (PeindreCoursRemplace(p, cours, contenu)) return;
  const auto& couleur = InfosBlocs::Services.CouleurAbsencePlace;
  const auto& texte = InfosBlocs::Services.TexteAbsencePlace;
  if (!couleur || !texte) return;
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  const int duree = static_cast<int>(p.B.Duree);
  for (int k = 0; k < duree; ++k) {
    const auto place = static_cast<std::int32_t>(p.B.Place) + k;
    const std::int64_t valeur = couleur(place);
    if (valeur == InfosBlocs::CouleurAbsenceNeutre) continue;
    const QRect r = RectPlace(p, contenu, k);
    TColor fond = clWhite;
    if (valeur == InfosBlocs::CouleurAbsenceDiverse) {
      c.CouleurPinceau = clWhite;
      c.PinceauVide = false;
      c.RemplirRect(r);
      c.CouleurCrayon = CouleurRouge;
      c.EpaisseurCrayon = 1;
      c.Hachurer(r, 4, CouleurRouge, graphpan::CouleurTexteContrastee(CouleurRouge));
    } else {
      fond = static_cast<TColor>(valeur);
      c.CouleurPinceau = fond;
      c.PinceauVide = false;
      c.RemplirRect(r);
    }
    c.CouleurPolice = graphpan::CouleurTexteContrastee(fond);
    c.EcrireTexte(r.adjusted(8, 0, -8, 0), texte(place), DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
}

// A colour halfway to white.
TColor AMiCheminDuBlanc(TColor couleur) {
  const auto canal = [&](int decalage) {
    const std::uint32_t v = (couleur >> decalage) & 0xFF;
    return ((v + 0xFF) / 2) << decalage;
  };
  return static_cast<TColor>(canal(0) | canal(8) | canal(16));
}

// The lines of a course written in a segment of its block, as a course cell
// writes them; through the segment's entries (lu), a teacher it names shows
// who replaces him, else himself in italics and paler, and the subject is
// the replacement's when it has one.
void EcrireLignesSegment(TPeinture& p, const InfosBlocs::TContenuCours& contenu,
                         const InfosBlocs::TSegmentBloc& s, bool lu, const QRect& zone,
                         TColor fond) {
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  const int m = p.E / 2;
  const int hauteurLigne = std::max(c.HauteurTexte("Ag"), 1);
  const int disponible = zone.height() - 2 * m;
  const int lignes = std::min(std::max(disponible / hauteurLigne, 0),
                              static_cast<int>(contenu.Elements.size()));
  int haut = m + std::max(disponible - lignes * hauteurLigne, 0) / 2;
  const TColor texte = graphpan::CouleurTexteContrastee(fond);
  for (int i = 0; i < lignes; ++i) {
    const InfosBlocs::TElement& e = contenu.Elements[static_cast<std::size_t>(i)];
    InfosBlocs::TElement vu = e;
    bool pale = false;
    if (e.Genre == WinChoixAffichagePlanning::InfoMatiere)
      vu = {e.Genre, 0, lu && s.Matiere != 0 ? s.Matiere : contenu.Matiere, 0, {}};
    if (lu && e.Genre == WinChoixAffichagePlanning::InfoProfesseur)
      for (const auto& [absent, remplacant] : s.Professeurs)
        if (absent == e.Objet) {
          if (remplacant != 0)
            vu.Objet = remplacant;
          else
            pale = true;
        }
    std::string t = InfosBlocs::TexteElement(vu);
    if (e.Genre == WinChoixAffichagePlanning::InfoProfesseur ||
        e.Genre == WinChoixAffichagePlanning::InfoSalle)
      t = Ajuster(c, t, zone.width() - 6);
    const TEtatCanevas police(c);
    c.Police.setItalic(pale);
    c.CouleurPolice = pale ? AMiCheminDuBlanc(texte) : texte;
    c.EcrireTexte(QRect(zone.left() + m, zone.top() + haut, zone.width() - 2 * m, hauteurLigne), t,
                  DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    haut += hauteurLigne;
  }
}

// The actualised timetable: each segment of the block whose outcome is not
// the course held gets a titled band at its top; below it the segment takes
// its own colour and the course's lines, read through its entries where a
// teacher is replaced or kept by his colleague. A child course shows its
// father's picture on each such segment; the segment pressed is framed.
void PeindreSegmentsAbsenceClasse(TPeinture& p, std::uint32_t cours, const QRect& contenu) {
  const auto& segments = InfosBlocs::Services.SegmentsAbsenceClasse;
  if (!segments) return;
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  const int ligne = c.TailleTexte("Xg").height() + 1;
  TCours rec{};
  const bool fils = WinCours::Unite().Handle() && WinCours::Unite().CopierArticle(cours, &rec) &&
                    rec.Parente == WinCours::CoursFils;
  InfosBlocs::TDemandeContenu demande;
  demande.Cours = cours;
  demande.GenreAffichage = p.B.Forme.GenreAffichage;
  demande.Ressource = p.B.Forme.RessourceAffichee;
  demande.Semaines = p.G.Semaines();
  demande.UneSeuleInfo = p.B.Forme.UneSeuleInfo;
  const InfosBlocs::TContenuCours contenuCours = InfosBlocs::ContenuCours(demande);
  const std::uint32_t matiereDefaut = WinMatiere::NumeroMatiereParDefaut();
  QRect zone;
  for (const InfosBlocs::TSegmentBloc& s :
       segments(cours, static_cast<std::int32_t>(p.B.Place), static_cast<std::int32_t>(p.B.Duree))) {
    const QRect r = RectPlaces(p, contenu, s.Premiere, s.Derniere);
    zone = zone.united(r);
    if (s.Genre <= 1) continue;
    QRect corps = r;
    QRect bande(r.left() + 1, r.top() + 1, std::max(r.width() - 2, 0), ligne);
    for (const std::string* texte : {&s.Titre, &s.SousTitre}) {
      if (texte->empty()) break;
      bande = bande.intersected(r);
      c.PinceauVide = false;
      c.CouleurPinceau = clWhite;
      c.RemplirRect(bande);
      c.CouleurPolice = static_cast<TColor>(s.CouleurTitre);
      c.EcrireTexte(bande, *texte, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
      corps.setTop(bande.bottom() + 2);
      bande.translate(0, ligne);
    }
    // The segment's colour: the replacement's subject where a teacher
    // replaces (the course's own when it has none), the grid's where the
    // course is not held as planned.
    TColor fond = clWhite;
    const bool lu = s.Genre == 4 || s.Genre == 6 || s.Genre == 7;
    if (lu) {
      const bool propre = s.Matiere != 0 && (s.Genre != 6 || s.Matiere != matiereDefaut);
      fond = propre ? static_cast<TColor>(WinMatiere::CouleurMatiereMatiere(s.Matiere))
                    : contenuCours.Couleur;
    }
    if (corps.height() > 0) {
      c.PinceauVide = false;
      c.CouleurPinceau = fond;
      c.RemplirRect(corps);
      EcrireLignesSegment(p, contenuCours, s, lu, corps, fond);
    }
    if (fils) {
      const int coin = p.E / 2 + 2;
      c.DessinerImage({r.left() + coin, r.top() + coin},
                      FicBlocs::ImageBloc(FicBlocs::CoursPersoFils));
    }
  }
  // The segment pressed, where it meets the segments.
  const TFormeBloc& f = p.B.Forme;
  if (f.SegmentDebut < 0 || zone.isEmpty()) return;
  const QRect cadre = RectPlaces(p, contenu, f.SegmentDebut, f.SegmentFin).intersected(zone);
  // Inside the block's own relief, which is drawn over its edges.
  if (!cadre.isEmpty()) CadrePlat(c, cadre.adjusted(1, 1, -1, -1), 1, CouleurRouge);
}

void PeindreMarqueAbsenceClasse(TPeinture& p, std::uint32_t cours, const QRect& contenu) {
  PeindreSegmentsAbsenceClasse(p, cours, contenu);
  const auto& marque = InfosBlocs::Services.MarqueAbsenceClasse;
  if (!marque) return;
  const std::uint8_t m = marque(cours, static_cast<std::int32_t>(p.B.Place),
                                static_cast<std::int32_t>(p.B.Duree));
  if (m == 0) return;
  TCanevas& c = p.C;
  const TEtatCanevas etat(c);
  QRect r = RectMarqueAbsenceClasse(contenu);
  c.CouleurPinceau = m == 2 ? clBlue : clRed;
  c.PinceauVide = false;
  c.RemplirRect(r);
  c.CouleurCrayon = clWhite;
  c.EpaisseurCrayon = 1;
  Relief(c, r, 1, clWhite, clBlack);
}

}  // namespace

void PeindreBloc(TCanevas& c, TBloc& b, const TModeleGrilleZoom& g, const QRect& client) {
  const TEtatCanevas etat(c);
  TPeinture p{c, b, g};
  p.Vertical = g.OrientationGrille() == 2;
  p.E = Glissement::EpaisseurCadre(g);
  b.Forme.Epaisseur = p.E;
  QRect r = client;
  const int genre = b.Forme.Genre;
  if (genre == GenreBloc::Fantome) {
    const int e = p.E;
    r.adjust(2 * (e / 2) + 1, 2 * (e / 2) + 1, -(2 * (e / 2) + 1), -(2 * (e / 2) + 1));
    c.CouleurPinceau = clAqua;
    // The four sides, each stopping short of the corners.
    c.RemplirRect(QRect(r.left() + 2 * e, r.top(), r.width() - 4 * e, e));
    c.RemplirRect(QRect(r.left() + 2 * e, r.bottom() + 1 - e, r.width() - 4 * e, e));
    c.RemplirRect(QRect(r.left(), r.top() + 2 * e, e, r.height() - 4 * e));
    c.RemplirRect(QRect(r.right() + 1 - e, r.top() + 2 * e, e, r.height() - 4 * e));
    r.adjust(e / 2, e / 2, -(e / 2), -(e / 2));
    c.CouleurCrayon = clBlue;
    c.EpaisseurCrayon = 1;
    c.Hachurer(r, 4, clBlue, clBlue);
    return;
  }
  if (genre == GenreBloc::Courant || genre == GenreBloc::DragSemaine ||
      genre == GenreBloc::DragDuree) {
    r.adjust(p.E / 2 + 1, p.E / 2 + 1, -(p.E / 2 + 1), -(p.E / 2 + 1));
    CadrePlat(c, r, p.E,
              WinGrill::Affichages.PermutationEnPreparation ? CouleurCadrePermutation
                                                            : CouleurCadreCourant);
    r.adjust(p.E, p.E, -p.E, -p.E);
    CadrePlat(c, r, 1, clWhite);
    return;
  }
  // Course blocks.
  GenreDAffichage(b);
  const int duree = static_cast<int>(b.Duree);
  const int t = p.Vertical
                    ? std::min(g.LargeurColonne() * 15 / 100, g.HauteurLigne() * 30 * duree / 100)
                    : std::min(g.LargeurColonne() * 30 * duree / 100, g.HauteurLigne() * 15 / 100);
  b.Forme.Boutons.TailleChiffres = t - t / 3;
  QRect contenu = client;
  if (b.NombreCours() > 1) {
    FondHachure(c, client);
    DessinerBoutons(c, b, g, contenu);
  }
  const int pph =
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure, 1);
  const int h = g.HauteurLigne();
  const int hauteur = pph < 2 ? (2 * pph * h - 5) / 3 : (pph * h - 5) / 3;
  if (hauteur > 0) {
    // About 96 pixels to the inch: 7 or 8 points.
    const int points = std::clamp((hauteur * 72 + 48) / 96, 7, 8);
    c.Police.setPointSize(points);
    c.Police.setBold(true);
    if (b.NombreCours() == 1) {
      PeindreCours(p, b.Cours(1), contenu);
      if (genre == GenreBloc::AbsencesProfesseur) PeindreAbsencesDuBloc(p, b.Cours(1), contenu);
      if (genre == GenreBloc::AbsencesClasse) PeindreMarqueAbsenceClasse(p, b.Cours(1), contenu);
    } else {
      for (int i = 1; i <= b.Forme.Boutons.NombreAffiches(); ++i) {
        const std::uint32_t cours = b.Cours(static_cast<int>(b.Forme.Boutons.Affiche(i)));
        PeindreCours(p, cours, contenu);
        // A course the shown teacher takes over says so, among others too.
        if (genre == GenreBloc::AbsencesProfesseur) PeindreCoursRemplace(p, cours, contenu);
      }
    }
  }
  QRect cadre = client;
  Relief(c, cadre, 1, WinGrill::Affichages.PrecisionsAffichees ? clBlack : CouleurReliefClair,
         clBlack);
}

namespace {
const Traduction::TTexte TextesFicBlocs[] = {
    {"FicBlocsRemplacement", "Remplacement"},
};
}  // namespace

void Initialiser() { Traduction::AjouterTextes(TextesFicBlocs); }

}  // namespace FicBlocs
}  // namespace zem
