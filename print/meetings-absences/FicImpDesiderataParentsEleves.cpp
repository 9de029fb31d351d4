/*
 * Prepares and draws one of two prints from the same dialog: a list of meetings with the wishes
 * given for them, or a sheet parents fill in. PreparerLignes takes the branch set by
 * options_.ModeDesiderata, hands the report its callbacks, has the page measured, then fills the
 * rows. At drawing time OnLire sets the current row, and a cell function picks what to draw from
 * that row's Genre. The callbacks share one TImpression or TImpressionFiche through a shared_ptr,
 * so rows and options live as long as the report holds them. In the dialog, each handler copies
 * its controls into options_ and saves it, while chargement_ blocks saving during a refill.
 */
#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <any>
#include <array>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/GrilleIndisponibilites.h"
#include "print/meetings-absences/WinImpDesiderataProfesseur.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace ImpressionDesiderataParentsEleves {

using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneImpDesiderataParentsEleves>;
namespace ARe = WinAffRencontre;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter;
// The columns: 1 student and 2 parents (a list for all only), 3 teacher,
// 4 his wish, 5 subject, 6 to 8 the levels, 9 no meeting.
constexpr std::array<int, 9> Poids = {200, 300, 200, 50, 200, 50, 50, 50, 50};
// The levels' fills: optional white, wished orange, priority light green.
const std::array<QColor, 3> CouleursNiveaux = {QColor(255, 255, 255), QColor(247, 185, 93), QColor(126, 236, 170)};

// Images are loaded at their first use and kept in a static table, so a print with hundreds of
// rows loads each file once. The returned reference points into that table and stays valid until
// the program ends.
const QImage& Image(const char* nom) {
  static std::array<std::pair<const char*, QImage>, 5> images = {
      std::pair{"RencontreFacultative", QImage()}, std::pair{"RencontreSouhaitee", QImage()},
      std::pair{"RencontrePrioritaire", QImage()}, std::pair{"CocheCroixRouge", QImage()},
      std::pair{"CocheVerte", QImage()}};
  for (auto& [n, image] : images)
    if (std::string_view(n) == nom) {
      if (image.isNull()) image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, n);
      return image;
    }
  // A name outside the table gets the first slot as it stands, which is a null image as long as
  // RencontreFacultative has not been asked for. A new image therefore needs its own entry above.
  return images[0].second;
}

// With a null name the cell is still whitened and bordered, which is how a box without a mark is
// drawn. The picture goes in a centred square of 0.75, leaving room for the border.
void Dessin(TQRVCLBande& b, const QRectF& r, const char* image) {
  b.RemplirFond(r, Qt::white);
  if (image) b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.75), QColor(), Image(image));
  b.TracerBordures(r, Cotes::Tous);
}

void Entete(TQRVCLBande& b, const QRectF& r, const std::string& texte, int cotes = Cotes::Tous,
            const QColor& fond = QColor(0xC0, 0xC0, 0xC0)) {
  b.DessinerCellule(r, fond, Qt::black, true, false, Qt::AlignCenter, texte, cotes);
}

// `c`: the column's place among the nine, whether the list has them all.
void DessinerCellule(TQRVCLBande& b, int c, int colonneBande, std::uint32_t ligne, const TEtatLigne& etat,
                     const QRectF& r, const TImpression& imp) {
  const TLigneImpDesiderataParentsEleves* l = imp.Courante;
  // Courante is the row that OnLire read last. Fixed lines, lines not read and rows with an empty
  // Genre draw nothing, so they leave untouched whatever a neighbouring row has drawn over them.
  if (etat.EstLigneFixe || !etat.LigneLue || !l || l->Genre.empty()) return;
  const int n = static_cast<int>(ligne);
  if (l->Genre == "TListe") {
    // The test is on the place in the band, not on c: without the student and parents columns, the
    // first column drawn is c = 3 with colonneBande = 1. The title is written once from there,
    // across all the columns and over two lines.
    if (colonneBande != 1) return;
    const QRectF t = b.RectColonnes(b.RectLignes(r, n, n + 1), 1, b.RecupereNombreColonnes());
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(t, Gauche, l->Texte);
    return;
  }
  // The headings take two rows. This upper one draws the cells that group columns: teacher over 3
  // and 4, meeting over 6 to 8. RectColonnes takes its last column as included, hence + 1 and + 2.
  if (l->Genre == "TCol1") {
    if (c == 3) Entete(b, b.RectColonnes(r, colonneBande, colonneBande + 1), Traduire("WinConstProfesseur"));
    if (c == 6) Entete(b, b.RectColonnes(r, colonneBande, colonneBande + 2), Traduire("FicImpDesiderataProfesseurRencontre"));
    if (c == 9) Entete(b, r, Traduire("FicAffDesideratasRencontrePasDe"), 13);
    return;
  }
  if (l->Genre == "TCol2") {
    // Student, parents and subject have no group heading, so their cell reaches back over the row
    // above. This relies on a TCol2 row coming directly after its TCol1 row on the same page.
    const QRectF deux = b.RectLignes(r, n - 1, n);
    switch (c) {
      case 1: return Entete(b, deux, Traduire("WinConstEleve"));
      case 2: return Entete(b, deux, Traduire("FicImpDesiderataParentsElevesResponsables"));
      case 3: return Entete(b, r, Traduire("WinConstNom"));
      case 4: return Entete(b, r, Traduire("FicAffDesideratasRencontreDesiderata"));
      case 5: return Entete(b, deux, Traduire("WinConstMatiere"));
      case 9: return Entete(b, r, Traduire("FicAffDesideratasRencontreRencontre"), 7);
      default: {
        b.DefinirPolice(Qt::black, true);
        // TitreNiveau is given a test telling whether a candidate title fits the cell. The bold
        // font is set first because the measure depends on it, and the test works on a copy
        // because TronquerTexte may change its argument.
        const std::string titre = WinImpDesiderataParentsEleves::TitreNiveau(c - 6, [&](const std::string& t) {
          std::string essai = t;
          return !b.TronquerTexte(essai, 0, "", r);
        });
        return Entete(b, r, titre, Cotes::Tous, CouleursNiveaux[static_cast<std::size_t>(c - 6)]);
      }
    }
  }
  // A meeting.
  static const char* const voeux[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                      "CocheCroixRouge"};
  // The meeting's state colours the text cells of the row; the cells holding pictures do not use
  // it.
  const QColor couleur = VersQColor(ARe::CouleurEtatRencontre(l->Etat));
  const auto texte = [&](const std::string& t) { b.DessinerCellule(r, Qt::white, couleur, false, false, Gauche, t); };
  switch (c) {
    case 1: return texte(WinEleve::NomPrenomEleve(l->Eleve));
    case 2: return texte(l->Texte);
    case 3: return texte(WinProfesseur::LibelleProfesseur(l->Professeur, 7));
    // The teacher's wish is an index into voeux: 0 to 2 for the levels, 3 for the red cross. A
    // value of 4 or more gives an empty box and does not read past the table.
    case 4: return Dessin(b, r, l->VoeuProfesseur < 4 ? voeux[l->VoeuProfesseur] : nullptr);
    case 5: return texte(ARe::LibelleMatiereRencontre(l->Matiere));
    case 9: return Dessin(b, r, l->VoeuParents == 3 ? "CocheCroixRouge" : nullptr);
    // Columns 6 to 8 stand for levels 0 to 2. A parents' wish of 1 ticks column 7 (7 - 6 = 1) and
    // leaves 6 and 8 empty, while a wish of 3 puts the cross in column 9.
    default: return Dessin(b, r, l->VoeuParents == c - 6 ? "CocheVerte" : nullptr);
  }
}


// ---- The parents' sheet: one column the page's width, each row kind
// drawing over the lines below it.

const Traduction::TTexte TextesFiche[] = {
    {"FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir", "La fiche de renseignements à remplir"},
    {"FicImpDesiderataParentsElevesAucunResponsableConvoque",
     "Aucun responsable des élèves choisis n'est destinataire des convocations aux rencontres."},
    {"FicImpDesiderataParentsElevesLe", "Le"},
    {"FicImpDesiderataProfesseurAnnee", "Année scolaire"},
    {"WinConstPour", "Pour"},
    {"FicImpDesiderataProfesseurRencontreParentsProfesseur", "Rencontre parents-professeurs :"},
    {"FicImpDesiderataProfesseurDe", "de"},
    {"FicImpDesiderataProfesseurA", "à"},
    {"FicImpDesiderataProfesseurARetournerAvantLe", "A retourner avant le"},
    {"FicImpDesiderataParentsElevesPrecision",
     "Cochez pour chaque professeur le niveau de rencontre que vous souhaitez"},
    {"FicImpDesiderataParentsElevesPourChaqueEleve", "(pour chacun de vos enfants)"},
    {"FicImpDesiderataParentsElevesRappelResponsableRencontre",
     "Une fiche est également adressée à"},
    {"FicImpDesiderataProfesseurLegendes", "Légendes"},
    {"FicImpDesiderataParentsElevesLegendesF", "F :"},
    {"FicImpDesiderataProfesseurLegendesSouh()", "S :"},
    {"FicImpDesiderataProfesseurLegendesPrio()", "P :"},
    {"FicImpDesiderataProfesseurLegendesPasDeRencontre()", "X :"},
    {"FicImpDesiderataParentsElevesLegendesPP", "PP"},
    {"FicAffDesideratasRencontreProfPrincipal", "professeur principal de la classe"},
    {"FicImpDesiderataParentsElevesX", "X"},
    {"FicImpDesiderataProfesseurPrioritaire", "Prioritaire"},
    {"FicImpDesiderataParentsElevesIndisponibilitesPrisEnComptePourTousLesEnfants",
     "Les indisponibilités indiquées seront prises en compte pour tous vos enfants."},
    {"WinConstProfesseur", "Professeur"},
    {"WinImpressionImpressionImpossible", "Impression impossible"},
    {"WinImpressionChoisissezVotreImpression", "Choisissez votre impression"},
    {"FicImpGrilleRencontreProfesseurContenu", "Contenu"},
    {"FicImpDesiderataParentsElevesPersonnalisation", "Personnalisation"},
    {"FicImpGrilleRencontreParentsElevesEnteteFiche", "En-tête de la fiche"},
    {"FicImpGrilleRencontreParentsElevesCorpsFiche", "Corps de la fiche"},
    {"FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents", "Imprimer l'adresse des parents"},
    {"FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre", "Pour enveloppe à fenêtre"},
    {"FicImpDesiderataParentsElevesAutorisationSaisie", "Permettre la saisie des indisponibilités"},
    {"FicImpDesiderataParentsElevesPasDeRencontre", "Permettre le choix \"Pas de rencontre\""},
    {"FicImpDesiderataParentsElevesImprimerPrenomProf", "Imprimer le prénom des professeurs"},
    {"FicImpDesiderataParentsElevesImprimerProfPrincipal", "Signaler les professeurs principaux"},
    {"FicImpDesiderataParentsElevesInformerDateDeRetour", "Indiquer la date de retour"},
    {"FicImpDesiderataParentsElevesTexteIntoduction", "Texte d'introduction"},
    {"FicImpGrilleRencontreParentsElevesTexteIntroduction", "Imprimer un texte d'introduction"},
    {"FicImpDesiderataParentsElevesLegende", "Légende"},
    {"FicImpDesiderataProfesseurLegendesFac", "Facultative :"},
    {"FicImpDesiderataProfesseurLegendesSouh", "Souhaitée :"},
    {"FicImpDesiderataProfesseurLegendesPrio", "Prioritaire :"},
    {"FicImpDesiderataProfesseurLegendesPasDeRencontre", "Pas de rencontre :"},
    {"FicImpDesiderataParentsElevesDesiderataProf", "Montrer le souhait du professeur"},
};

// The wished, priority and no-meeting fills of the sheet.
const std::array<QColor, 4> CouleursFiche = {QColor(255, 255, 255), QColor(247, 185, 93), QColor(126, 236, 170),
                                             QColor(249, 89, 89)};
// In the same order as CouleursFiche and TOptions::Legendes: index 0 to 2 is a level, 3 is no
// meeting. The table headings, the teacher's wish without colour and the legend all index it this
// way, so the orders must change together.
const char* const Lettres[4] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                "FicImpDesiderataParentsElevesP", "FicImpDesiderataParentsElevesX"};

// What the sheet's drawing reads beside its rows.
struct TImpressionFiche : TImpression {
  // A row's Fiche is an index into this vector, checked once in DessinerLigneFiche before any of
  // the drawing functions uses it.
  std::vector<WinImpDesiderataParentsEleves::TFicheResponsable> Fiches;
  // A copy taken when the rows are built. Row heights were computed from these options, so drawing
  // must not follow later clicks in the dialog.
  WinImpDesiderataParentsEleves::TOptions Options;
  // True when the address must fall in the envelope's window; decided once from the options and
  // the report's orientation.
  bool Fenetre = false;
};

// A text broken at words over the rectangle, in the band's current font
// size (the band writes single lines only).
void TexteEnParagraphe(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool gras) {
  if (texte.empty()) return;
  // The text goes straight to the painter and not through EcrireTexte, so it is handed to the band
  // here by a separate call.
  b.Enregistrer("paragraphe", r, texte);
  QPainter& p = b.Peintre();
  // The font and pen are restored afterwards so that the band's next texts are unaffected. The
  // size comes from the band but the weight from gras, so callers must set the size with
  // DefinirPolice first. Qt clips the text at the rectangle, so lines beyond its height are cut.
  p.save();
  p.setFont(b.Report().Police(b.TaillePolice(), gras));
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, VersQString(texte));
  p.restore();
}

// A line of text at the top of z, then z moved down by `avance`.
void Ligne(TQRVCLBande& b, QRectF& z, Qt::Alignment format, const std::string& texte, double avance) {
  // The height written in is the band's line height, whatever the height of z. Callers can
  // therefore pass a rectangle used purely as a cursor.
  b.EcrireTexte(QRectF(z.left(), z.top(), z.width(), b.HauteurLigne), format, texte, false);
  z.moveTop(z.top() + avance);
}

std::string DateCourte(TDateTime d) { return FormatDateTime(Regional().FormatDateCourt, d); }

// Without a current session the bare heading is returned. Otherwise the session's label follows,
// with its start and its end, the end being start plus duration.
std::string TexteSession() {
  const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(WinSessionRencontre::SessionRencontreCourante());
  if (!s) return Traduire("FicImpDesiderataProfesseurRencontreParentsProfesseur");
  return Traduire("FicImpDesiderataProfesseurRencontreParentsProfesseur") + " " + s->Libelle.str() + " " +
         Traduire("FicImpDesiderataProfesseurDe") + " " + TCustomTime::DureeEnChaine(s->DebutSession, false, false) +
         " " + Traduire("FicImpDesiderataProfesseurA") + " " +
         TCustomTime::DureeEnChaine(s->DebutSession + s->Duree, false, false);
}

std::string TexteAnnee() { return WinImpDesiderataProfesseur::TexteAnneeScolaire(); }

// The first student's line opens with the word for "Pour", the following ones with "et", so that
// the lines read as one sentence down the sheet.
std::string LigneEleve(std::uint32_t eleve, bool premier) {
  return (premier ? Traduire("WinConstPour") + " " : std::string("et ")) + WinEleve::PremierPrenomNomEleve(eleve) + " (" +
         WinRelationRessourceEleve::NomClasseDeLEleve(eleve) + ")";
}

// Draws the head of a parent's sheet from a single row, running down over the lines below it. The
// row's HauteurEntete, computed when the rows were filled, says how many lines are reserved, so a
// step added or enlarged here needs the same change there.
void DessinerEntete(TQRVCLBande& b, int n, const QRectF& r, const TLigneImpDesiderataParentsEleves& l,
                    const TImpressionFiche& imp) {
  const double s = b.HauteurLigne;
  const WinImpDesiderataParentsEleves::TFicheResponsable& f = imp.Fiches[static_cast<std::size_t>(l.Fiche)];
  const WinImpDesiderataParentsEleves::TOptions& o = imp.Options;
  // A sheet over several pages repeats its name and place at the right, one line above the row,
  // for example "... - 2/3". This comes before the test on the first page because later pages need
  // it too.
  if (l.PagesFiche > 1) {
    b.DefinirPolice(Qt::black, false, -2);
    b.EcrireTexte(QRectF(r.left(), r.top() - s, r.width(), s), Qt::AlignRight | Qt::AlignVCenter,
                  l.Texte + " - " + std::to_string(l.PageFiche) + "/" + std::to_string(l.PagesFiche), false);
  }
  if (l.PageFiche != 1) return;
  // At least one line, so that the range n to n + H - 1 cannot run backwards. The block is
  // whitened before anything is written, since filling later would erase the text.
  const int H = std::max(l.HauteurEntete, 1);
  b.RemplirFond(b.RectLignes(r, n, n + H - 1), Qt::white);
  b.DefinirPolice(Qt::black, false);
  b.EcrireTexte(r, Qt::AlignRight | Qt::AlignVCenter, Traduire("FicImpDesiderataParentsElevesLe") + " " + DateCourte(Date()),
                false);
  // z is a cursor going down the left side. School and year take one line each and two lines are
  // skipped, so z ends 4 lines below the row's top.
  QRectF z(r.left(), r.top(), r.width(), s);
  b.DefinirPolice(Qt::black, true);
  Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter, XeSkinFormImpression::NomEtablissement(), s);
  b.DefinirPolice(Qt::black, false);
  Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter, TexteAnnee(), s);
  z.translate(0, 2 * s);
  // The address: where the envelope's window lies (millimetres from the
  // page's drawing origin, the same unit both ways), or at the right.
  const QRectF origine = b.RectLignes(r, 0, 0);
  const double x0 = origine.left(), y0 = origine.top(), droite = r.right();
  QRectF reserve, adresse;
  // The reserved area is larger than the address: it starts 100 units further left and 100 higher.
  // The text beside it stops at x0 + 900, while the address begins at x0 + 1000.
  if (imp.Fenetre) {
    reserve = QRectF(QPointF(x0 + 900, y0 + 350), QPointF(x0 + 1900, y0 + 900));
    adresse = QRectF(QPointF(x0 + 1000, y0 + 450), QPointF(x0 + 1900, y0 + 900));
  } else if (o.AdresseDesParents) {
    // Without a window the address takes the right 1100 units, from the second line of the head
    // and four lines high.
    reserve = adresse = QRectF(QPointF(droite - 1100, r.top() + s), QPointF(droite, r.top() + 5 * s));
  } else {
    // An empty rectangle at the right edge: the text gets the whole width, and its bottom, equal
    // to the row's top, does not push the greeting down.
    reserve = adresse = QRectF(QPointF(droite, r.top()), QPointF(droite, r.top()));
  }
  // The text beside the address starts no higher than just above it.
  const double haut = std::max(z.top(), reserve.top() - 1.2 * s);
  QRectF texte(QPointF(r.left(), haut), QPointF(reserve.left(), haut + s));
  b.DefinirPolice(Qt::black, true, 2);
  // The session's line too: its end time must not be lost beside the
  // address.
  std::string session = TexteSession();
  // The session and every student line are fitted in a first pass, and drawn in a second one.
  // Whatever the fitting settles for the band's font is thus settled before the first line is
  // written, and all of them share it. The strings passed here are throwaway copies; the texts are
  // built again for drawing.
  b.AjusterTexte(session, texte, 5, false, "");
  for (std::size_t i = 0; i < f.Eleves.size(); ++i) {
    std::string ligne = LigneEleve(f.Eleves[i], i == 0);
    b.AjusterTexte(ligne, texte, 5, false, "");
  }
  Ligne(b, texte, Qt::AlignLeft | Qt::AlignVCenter, TexteSession(), 1.2 * s);
  for (std::size_t i = 0; i < f.Eleves.size(); ++i)
    Ligne(b, texte, Qt::AlignLeft | Qt::AlignVCenter, LigneEleve(f.Eleves[i], i == 0), 1.2 * s);
  // Back to the report's own size and normal weight, since the lines above were bold and may have
  // been resized.
  b.DefinirPolice(Qt::black, false);
  if (o.DateDeRetour)
    Ligne(b, texte, Qt::AlignLeft | Qt::AlignVCenter,
                  Traduire("FicImpDesiderataProfesseurARetournerAvantLe") + " " + DateCourte(o.DateRetour), s);
  if (o.AdresseDesParents) {
    // The last argument is an offset from the report's font size, so 10 minus that size gives size
    // 10 in the window whatever the report uses: with a report at 8 the offset is +2.
    if (imp.Fenetre) b.DefinirPolice(Qt::black, false, 10 - b.Report().TaillePolice);
    QRectF a(adresse.left(), adresse.top(), adresse.width(), s);
    const std::uint32_t g = f.Responsable;
    const TResponsable* res = WinResponsable::Unite().Vue().Si(g);
    std::vector<std::string> lignes = {WinResponsable::NomCompletResponsable(g)};
    // Without a record for this parent, the address is reduced to the name line.
    if (res) {
      lignes.push_back(res->Adresse1.str());
      lignes.push_back(res->Adresse2.str());
      lignes.push_back(res->CodePostal.str() + " " + WinResponsable::VilleResponsable(g));
    }
    // Empty lines are skipped, so the address has no gaps. The postcode line is joined with a
    // space, so when both its parts are missing it is " " and not empty, hence the second test.
    for (const std::string& t : lignes)
      if (!t.empty() && t != " ") Ligne(b, a, Qt::AlignLeft | Qt::AlignVCenter, t, s);
    b.DefinirPolice(Qt::black, false);
  }
  // The greeting goes one line below the lower of the text and the address. With two students, an
  // address without window and no return date, the text ends at 4 + 3 x 1.2 = 7.6 lines and the
  // address at 5, so the greeting is at 8.6.
  QRectF fin(r.left(), std::max(texte.top(), adresse.bottom()) + s, r.width(), s);
  Ligne(b, fin, Qt::AlignLeft | Qt::AlignVCenter, WinResponsable::NomCompletResponsable(f.Responsable) + ",", s);
  if (o.TexteIntroduction)
    TexteEnParagraphe(b, QRectF(fin.left(), fin.top(), fin.width(), 5 * s), o.Introduction, false);
}

// One student's table of a "Fiche" row, from the top of x0..x0+w.
void DessinerTable(TQRVCLBande& b, double x0, double w, double y, std::size_t rang, bool abreger,
                   const WinImpDesiderataParentsEleves::TFicheResponsable& f,
                   const WinImpDesiderataParentsEleves::TOptions& o) {
  const double h = b.HauteurLigne;
  // Rencontres and Eleves are parallel: rang designates the same student in both.
  const std::vector<TLigneRencontre>& rencontres = f.Rencontres[rang];
  const int niveaux = o.PasDeRencontre ? 4 : 3;
  // The height cleared is the sum of the steps below: 1.5 lines for the student's name and its
  // gap, 2 for the headings, then one per meeting. With 4 meetings that makes 7.5 lines.
  b.RemplirFond(QRectF(x0, y, w, h * (static_cast<double>(rencontres.size()) + 3.5)), Qt::white);
  b.DefinirPolice(Qt::black, true);
  b.EcrireTexte(QRectF(x0, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, WinEleve::PremierPrenomNomEleve(f.Eleves[rang]));
  y += 1.5 * h;
  // One principal teacher among the meetings is enough to reserve the mark's square on every row,
  // so that the names keep the same width down the table.
  bool principal = false;
  if (o.NomProfPrincipal)
    for (const TLigneRencontre& r : rencontres)
      if (WinImpDesiderataParentsEleves::EstProfPrincipal(r.Professeur, r.Classe)) principal = true;
  // Each mark widens the teacher column by one line height but takes 1.5 from it. With both, the
  // name keeps w / 3 + 2h - 3h, that is w / 3 - h. The room is taken from the subject, whose right
  // edge stays at two thirds.
  const double finProf = x0 + w / 3 + h * ((principal ? 1 : 0) + (o.DesiderataProf ? 1 : 0));
  const double finMatiere = x0 + 2 * w / 3;
  // The levels must hold in the last third of the width: four at w / 13 take about 0.31 w, three
  // at w / 10 take 0.30 w, both under 0.33 w.
  const double largeurNiveau = w / (o.PasDeRencontre ? 13.0 : 10.0);
  const QColor argent(0xC0, 0xC0, 0xC0);
  const auto entete = [&](const QRectF& c, const std::string& t, const QColor& fond) {
    b.DessinerCellule(c, fond, Qt::black, true, false, Qt::AlignCenter, t);
  };
  entete(QRectF(QPointF(x0, y), QPointF(finProf, y + 2 * h)), Traduire("WinConstProfesseur"), argent);
  entete(QRectF(QPointF(finProf, y), QPointF(finMatiere, y + 2 * h)), Traduire("WinConstMatiere"), argent);
  entete(QRectF(finMatiere, y, largeurNiveau * niveaux, h), Traduire("FicImpDesiderataProfesseurRencontre"), argent);
  static const char* const longs[4] = {"FicImpDesiderataParentsElevesFacultative", "FicImpDesiderataParentsElevesSouhaitee",
                                       "FicImpDesiderataProfesseurPrioritaire", "FicImpDesiderataParentsElevesX"};
  // The same n chooses the text, the place and the fill, so the three tables must keep the same
  // order. Without the no-meeting option the loop stops at 3 and the fourth heading is left out.
  for (int n = 0; n < niveaux; ++n)
    entete(QRectF(finMatiere + n * largeurNiveau, y + h, largeurNiveau, h), Traduire(abreger ? Lettres[n] : longs[n]),
           CouleursFiche[static_cast<std::size_t>(n)]);
  y += 2 * h;
  static const char* const images[3] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire"};
  for (const TLigneRencontre& r : rencontres) {
    QRectF prof(QPointF(x0, y), QPointF(finProf, y + h));
    b.RemplirFond(prof, Qt::white);
    b.TracerBordures(prof, Cotes::Tous);
    // fin moves leftwards from the cell's right edge: the teacher's wish takes its square first,
    // then the principal teacher's mark, and the name gets what remains.
    double fin = prof.right();
    if (o.DesiderataProf) {
      const QRectF carre(fin - 1.5 * h, y, 1.5 * h, h);
      fin = carre.left();
      // Only the three levels have a mark here; any other value leaves the square empty. When the
      // report is not in colour, a letter replaces the picture.
      if (r.VoeuProfesseur < 3) {
        if (!b.Report().Couleur) {
          b.DefinirPolice(Qt::black, true);
          b.EcrireTexte(carre, Qt::AlignCenter, Traduire(Lettres[r.VoeuProfesseur]));
        } else {
          b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(carre, 0.75), QColor(), Image(images[r.VoeuProfesseur]));
        }
      }
    }
    if (principal) {
      const QRectF carre(fin - 1.5 * h, y, 1.5 * h, h);
      fin = carre.left();
      if (WinImpDesiderataParentsEleves::EstProfPrincipal(r.Professeur, r.Classe)) {
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(carre, Qt::AlignCenter, Traduire("FicImpDesiderataParentsElevesLegendesPP"));
      }
    }
    const QRectF nom(QPointF(x0, y), QPointF(fin, y + h));
    std::string t = WinProfesseur::LibelleProfesseur(r.Professeur, o.PrenomProf ? 5 : 7);
    // The normal font must be set before the width is measured below, because the marks may have
    // left the band in bold.
    b.DefinirPolice(Qt::black, false);
    // With first names asked for, a label wider than the room left falls back to label kind 6.
    // Kind 7, used without first names, is written without this test.
    if (o.PrenomProf && b.LargeurTexte(t) > nom.width()) t = WinProfesseur::LibelleProfesseur(r.Professeur, 6);
    b.EcrireTexte(nom, Qt::AlignLeft | Qt::AlignTop, t);
    b.DessinerCellule(QRectF(QPointF(finProf, y), QPointF(finMatiere, y + h)), Qt::white, Qt::black, false, false,
                      Qt::AlignLeft | Qt::AlignTop, ARe::LibelleMatiereRencontre(r.Matiere));
    // These boxes are left blank on purpose of the sheet: the parents tick them by hand, so no
    // wish already recorded is shown.
    for (int n = 0; n < niveaux; ++n) {
      const QRectF c(finMatiere + n * largeurNiveau, y, largeurNiveau, h);
      b.RemplirFond(c, Qt::white);
      b.TracerBordures(c, Cotes::Tous);
    }
    y += h;
  }
}

void DessinerFiche(TQRVCLBande& b, const QRectF& r, const TLigneImpDesiderataParentsEleves& l,
                   const TImpressionFiche& imp) {
  const WinImpDesiderataParentsEleves::TFicheResponsable& f = imp.Fiches[static_cast<std::size_t>(l.Fiche)];
  // In a "Fiche" row, Nombre is the index of the first student to draw; in the "Legende" and
  // "Grille" rows it is compared as a number of students.
  const auto premier = static_cast<std::size_t>(l.Nombre);
  const bool deux = f.Eleves.size() > 1;
  // The half width depends on how many students the sheet has, not on how many this row draws.
  // With three students and Nombre = 2, the single table left still takes half the page, in line
  // with those above.
  const double w = deux ? r.width() / 2 : r.width();
  bool abreger = deux;
  // Two tables side by side use letters as level headings. A single table uses the full words
  // unless "Facultative", measured in the headings' bold, is wider than a level's column.
  if (!abreger) {
    b.DefinirPolice(Qt::black, true);
    abreger = b.LargeurTexte(Traduire("FicImpDesiderataParentsElevesFacultative")) >
              w / (imp.Options.PasDeRencontre ? 13.0 : 10.0);
  }
  // At most two tables a row, separated by one line height. For a width of 2000 and a line of 40,
  // each is 980 wide, the first from 0 to 980 and the second from 1020 to 2000.
  for (std::size_t i = 0; i < 2 && premier + i < f.Eleves.size(); ++i)
    DessinerTable(b, r.left() + static_cast<double>(i) * w + (i == 1 ? b.HauteurLigne / 2 : 0),
                  w - (deux ? b.HauteurLigne / 2 : 0), r.top(), premier + i, abreger, f, imp.Options);
}

void DessinerLegende(TQRVCLBande& b, int n, const QRectF& r, const TLigneImpDesiderataParentsEleves& l,
                     const TImpressionFiche& imp) {
  const double s = b.HauteurLigne;
  const WinImpDesiderataParentsEleves::TFicheResponsable& f = imp.Fiches[static_cast<std::size_t>(l.Fiche)];
  const WinImpDesiderataParentsEleves::TOptions& o = imp.Options;
  const bool pp = o.NomProfPrincipal && f.AvecProfPrincipal;
  // The lines whitened must cover the steps below. With three levels and no extras, 1.2 + 0.8 + 1
  // + 3 makes exactly 6. With a reminder of 1, the no-meeting level and the principal teacher, 1.2
  // + 1.5 + 1 + 4 + 1 = 8.7 fits in 9.
  const int lignes = (o.PasDeRencontre ? 1 : 0) + l.Rappel + (pp ? 1 : 0) + 6;
  b.RemplirFond(b.RectLignes(r, n, n + lignes - 1), Qt::white);
  QRectF z(r.left(), r.top(), r.width(), s);
  b.DefinirPolice(Qt::black, true);
  std::string titre = Traduire("FicImpDesiderataParentsElevesPrecision");
  // The mention that the choice is made for each child is added from two students on.
  if (l.Nombre > 1) titre += " " + Traduire("FicImpDesiderataParentsElevesPourChaqueEleve");
  Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter, titre, 1.2 * s);
  b.DefinirPolice(Qt::black, false, -1);
  // Autre is 0 when there is no second parent to name. The reminder needs both the room reserved
  // in the row and a name to print; otherwise a smaller gap of 0.8 line takes its place.
  const std::string autre = f.Autre ? WinResponsable::NomCompletResponsable(f.Autre) : std::string();
  if (l.Rappel && !autre.empty())
    Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter,
                  Traduire("FicImpDesiderataParentsElevesRappelResponsableRencontre") + " " + autre + ".", 1.5 * s);
  else
    z.translate(0, 0.8 * s);
  b.DefinirPolice(Qt::black, true, -1);
  Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter, Traduire("FicImpDesiderataProfesseurLegendes"), s);
  static const char* const cles[4] = {"FicImpDesiderataParentsElevesLegendesF", "FicImpDesiderataProfesseurLegendesSouh()",
                                      "FicImpDesiderataProfesseurLegendesPrio()",
                                      "FicImpDesiderataProfesseurLegendesPasDeRencontre()"};
  for (int k = 0; k < (o.PasDeRencontre ? 4 : 3); ++k) {
    // Two units less than the line, so that the boxes below one another do not touch.
    const QRectF boite(z.left(), z.top(), s, s - 2);
    b.RemplirFond(boite, CouleursFiche[static_cast<std::size_t>(k)]);
    b.TracerBordures(boite, Cotes::Tous);
    b.DefinirPolice(Qt::black, true, -1);
    b.EcrireTexte(boite, Qt::AlignCenter, Traduire(Lettres[k]), false);
    b.DefinirPolice(Qt::black, false, -1);
    // Ligne moves the rectangle it is given, so the text has its own and z keeps the left edge of
    // the boxes. z is then moved by one line for the next level.
    QRectF t(z.left() + 1.5 * s, z.top(), z.width() - 1.5 * s, s);
    Ligne(b, t, Qt::AlignLeft | Qt::AlignVCenter, Traduire(cles[k]) + " " + o.Legendes[k], s);
    z.translate(0, s);
  }
  if (pp)
    Ligne(b, z, Qt::AlignLeft | Qt::AlignVCenter,
                  Traduire("FicImpDesiderataParentsElevesLegendesPP") + " : " +
                      Traduire("FicAffDesideratasRencontreProfPrincipal"),
                  s);
}

// The grid of the session on which a parent or a teacher hatches his
// unavailabilities, in the rectangle, at the band's current font.
void DessinerGrilleIndisponibilites(TQRVCLBande& b, const QRectF& zone) {
  const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(WinSessionRencontre::SessionRencontreCourante());
  // Without a current session there are no hours to lay out, and the zone stays as it was.
  if (!s) return;
  // The metrics are taken on the report's measuring device, so that they agree with the band's
  // units and not with the screen's. The caller's font settles the sizes, so it must be set before
  // the call.
  QFontMetricsF m(b.Peintre().font(), &VclQrReport::DeviceMesure());
  // The grid is computed without drawing, from the session's hours, the zone's size and the
  // measures of a sample label. All the positions it gives are relative to the zone's top left
  // corner, which is why each use below adds zone.left() or zone.top().
  const GrilleIndisponibilites::TGrille g = GrilleIndisponibilites::Calculer(
      s->DebutSession, s->Duree, zone.width(), zone.height(), b.LargeurTexte("---50 min---"), m.height());
  const double v = g.Unite;
  // X is the middle of an hour's label: with X = 120 and a column of 80, the text is centred
  // between 80 and 160.
  for (const GrilleIndisponibilites::TLibelle& l : g.LibellesHeures)
    b.EcrireTexte(QRectF(zone.left() + l.X - g.LargeurColonne / 2, zone.top() + l.Y, g.LargeurColonne, v),
                  Qt::AlignHCenter | Qt::AlignVCenter, l.Texte, false);
  // Here X is the right edge and Y the middle: the rectangle goes one unit above and one below Y,
  // so the label is centred on its line.
  for (const GrilleIndisponibilites::TLibelle& l : g.Quarts)
    b.EcrireTexte(QRectF(zone.left(), zone.top() + l.Y - v, l.X, 2 * v), Qt::AlignRight | Qt::AlignVCenter, l.Texte,
                  false);
  QPainter& p = b.Peintre();
  for (const GrilleIndisponibilites::TCase& c : g.Cases) {
    const QRectF r(zone.left() + c.Gauche, zone.top() + c.Haut, c.Largeur, c.Hauteur);
    // The grey goes in before the borders, which it would otherwise cover.
    if (c.Grise) b.RemplirFond(r, QColor(225, 225, 225));
    b.TracerBordures(r, c.Cotes);
    // A short stroke centred on the cell's bottom side, DemiTrait to the left and as much to the
    // right. A pen of width 0 is one device pixel wide in Qt at any scale.
    if (c.DemiTrait > 0) {
      p.save();
      p.setPen(QPen(Qt::black, 0));
      p.drawLine(QPointF(r.center().x() - c.DemiTrait, r.bottom()), QPointF(r.center().x() + c.DemiTrait, r.bottom()));
      p.restore();
    }
  }
}

void DessinerGrille(TQRVCLBande& b, int n, const QRectF& r, const TLigneImpDesiderataParentsEleves& l) {
  const double s = b.HauteurLigne;
  const int parPage = static_cast<int>(b.Report().LignesParPage);
  // The grid takes the rest of the page: from its own line to the last, numbered parPage - 1 as
  // lines count from 0. The max keeps at least the row itself.
  QRectF zone = b.RectLignes(r, n, std::max(n, parPage - 1));
  b.DefinirPolice(Qt::black, true, 1);
  TexteEnParagraphe(b, QRectF(zone.left(), zone.top(), zone.width(), 2 * s), l.Texte, true);
  zone.setTop(zone.top() + 1.4 * s);
  // The grid starts 1.4 + 0.6 = 2 lines down for one student. From two students on, the note about
  // all the children is added under the title and the grid starts 1.4 + 1.5 = 2.9 lines down.
  if (l.Nombre < 2) {
    zone.setTop(zone.top() + 0.6 * s);
  } else {
    b.DefinirPolice(Qt::black, false, -1);
    TexteEnParagraphe(b, QRectF(zone.left(), zone.top(), zone.width(), 2 * s),
                      Traduire("FicImpDesiderataParentsElevesIndisponibilitesPrisEnComptePourTousLesEnfants"), false);
    zone.setTop(zone.top() + 1.5 * s);
  }
  // An offset that brings the font to size 6, whatever the report's size. It comes last because
  // the grid is computed from the band's current font.
  b.DefinirPolice(Qt::black, false, 6 - b.Report().TaillePolice);
  DessinerGrilleIndisponibilites(b, zone);
}

void DessinerLigneFiche(TQRVCLBande& b, std::uint32_t ligne, const TEtatLigne& etat, const QRectF& r,
                        const TImpressionFiche& imp) {
  const TLigneImpDesiderataParentsEleves* l = imp.Courante;
  // The one place where a row is checked before the drawing functions index Fiches without a test.
  // Lines with an empty Genre are passed over, which leaves visible the block that an earlier row
  // drew over them.
  if (etat.EstLigneFixe || !etat.LigneLue || !l || l->Genre.empty() || l->Fiche < 0 ||
      static_cast<std::size_t>(l->Fiche) >= imp.Fiches.size())
    return;
  const int n = static_cast<int>(ligne);
  if (l->Genre == "Entete") return DessinerEntete(b, n, r, *l, imp);
  if (l->Genre == "Fiche") return DessinerFiche(b, r, *l, imp);
  if (l->Genre == "Legende") return DessinerLegende(b, n, r, *l, imp);
  if (l->Genre == "Grille") return DessinerGrille(b, n, r, *l);
}
}  // namespace ImpressionDesiderataParentsEleves

namespace FicImpDesiderataParentsEleves {

// The texts are added before the form is registered, because the form's constructor translates its
// labels as it builds them. The registration gives both a way to run the form and a way to create
// one, under the three keys that follow.
void Initialiser() {
  WinImpDesiderataParentsEleves::Initialiser();
  Traduction::AjouterTextes(ImpressionDesiderataParentsEleves::TextesFiche);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpDesiderataParentsEleves>(
          "TFicheImpDesiderataParentsEleves", [](TFicheImpDesiderataParentsEleves& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpDesiderataParentsEleves>(); }),
      "RENC", "PARELE", "DESI");
}

}  // namespace FicImpDesiderataParentsEleves

namespace {
namespace ARe = WinAffRencontre;
using WinImpListeRencontre::ElevesDeLaListe;
}  // namespace

namespace FicImpDesiderataParentsEleves {

namespace {

// Calls its action when the control it watches loses the focus: the memos'
// texts are taken when the user leaves them.
class TSortieControle : public QObject {
 public:
  TSortieControle(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  // The action runs before the control handles the event itself. The base class returns false, so
  // the focus change goes on to the control as usual.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) action_();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// The box is owned by its parent and returned unconnected. The constructor connects it later, once
// every control exists, since one handler reads them all.
QCheckBox* CaseACocher(QWidget* parent, QVBoxLayout* disposition, const char* nom, const char* cle) {
  auto* c = new QCheckBox(parent);
  c->setObjectName(VersQString(nom));
  c->setText(VersQString(Traduction::Traduire(cle)));
  disposition->addWidget(c);
  return c;
}

QGroupBox* Groupe(QWidget* parent, const char* nom, const char* cle) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(VersQString(nom));
  g->setTitle(VersQString(" " + Traduction::Traduire(cle) + " "));
  return g;
}

void ALaSortie(QWidget* controle, std::function<void()> action) {
  // The filter is a child of the control it watches, so Qt deletes it with the control and nobody
  // has to keep it.
  controle->installEventFilter(new TSortieControle(controle, std::move(action)));
}

// This function and the two below open the drawing helpers to callers outside their namespace. The
// image comes from the same static table, so it is not loaded twice.
const QImage& ImageRencontre(const char* nom) { return ImpressionDesiderataParentsEleves::Image(nom); }
void DessinerGrilleIndisponibilites(TQRVCLBande& b, const QRectF& zone) {
  ImpressionDesiderataParentsEleves::DessinerGrilleIndisponibilites(b, zone);
}
void TexteEnParagraphe(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool gras) {
  ImpressionDesiderataParentsEleves::TexteEnParagraphe(b, r, texte, gras);
}

}  // namespace FicImpDesiderataParentsEleves

namespace {
using FicImpDesiderataParentsEleves::CaseACocher;
using FicImpDesiderataParentsEleves::Groupe;
}  // namespace

TFicheImpDesiderataParentsEleves::TFicheImpDesiderataParentsEleves(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace W = WinImpDesiderataParentsEleves;
  using Traduction::Traduire;
  // The hook reads the mode when it is called, not when it is set, so it serves both prints. The
  // list has a date and a heading; the sheet has neither and no page number, since it writes its
  // own date, school and page count.
  Imprimante->OnInitialiserLesParametres = [this] {
    const bool liste = options_.ModeDesiderata;
    Imprimante->SetDateAffichage(liste);
    Imprimante->SetEnteteAffichage(liste);
    if (!liste) Imprimante->SetNumeroPageAffichage(false);
    Imprimante->SetA_TitrePage(Traduire("FicImpDesiderataParentsElevesListeDesDesiderata"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // The mode of the options saved with the list's settings, both records
  // made when there are none.
  const std::optional<TParametresImpression> liste = ParametresImpression::Lire(W::NumeroImpressionListe);
  options_ = W::OptionsParDefaut();
  // The options are stored after the first DebutOptions bytes of the record, the part before them
  // being skipped.
  if (liste)
    options_ = W::OptionsDesOctets(std::vector<std::uint8_t>(liste->Octets.begin() + TParametresImpression::DebutOptions,
                                                             liste->Octets.end()));
  // The print's number follows the mode just read, so options_ must be filled before this call:
  // the form opens on the print used last.
  Regler("FicheImpDesiderataParentsEleves", "FicImpDesiderataParentsElevesImpressionDesiderataResponsables", 553,
         525, NumeroDuMode(), true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::size_t dansLaListe = ElevesDeLaListe().size();
  // With no student in the list there is nothing to print, and the message says so. The controls
  // below are built all the same.
  if (dansLaListe == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // The options are read again through Imprimante, this time for the number given to Regler, with
  // the current ones passed in.
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(options_)));
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(ARe::RessourcesChoisies(ARe::GenreEleves).size()),
                                     true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaListe), true);
  Imprimante->AutoriserTout(false);

  RadioGroupChoixImpression = new QGroupBox(this);
  RadioGroupChoixImpression->setObjectName(QStringLiteral("RadioGroupChoixImpression"));
  RadioGroupChoixImpression->setTitle(VersQString(Traduire("WinImpressionChoisissezVotreImpression")));
  auto* choix = new QVBoxLayout(RadioGroupChoixImpression);
  RadioButtonDesiderata = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonDesiderata->setObjectName(QStringLiteral("RadioButtonDesiderata"));
  RadioButtonDesiderata->setText(VersQString(Traduire("FicImpDesiderataParentsElevesListeDesDesiderata")));
  RadioButtonFicheRenseignement = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonFicheRenseignement->setObjectName(QStringLiteral("RadioButtonFicheRenseignement"));
  RadioButtonFicheRenseignement->setText(
      VersQString(Traduire("FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir")));
  choix->addWidget(RadioButtonDesiderata);
  choix->addWidget(RadioButtonFicheRenseignement);
  Imprimante->AjouterGroupeOptions(RadioGroupChoixImpression);

  GroupBoxOption = Groupe(this, "GroupBoxOption", "WinImpressionDisposition");
  auto* disposition = new QVBoxLayout(GroupBoxOption);
  CheckBoxUneListeParEleve = CaseACocher(GroupBoxOption, disposition, "CheckBoxUneListeParEleve",
                                         "FicImpDesiderataParentsElevesUneListeParEleve");
  Imprimante->AjouterGroupeOptions(GroupBoxOption);

  GroupBoxEnteteFiche = Groupe(this, "GroupBoxEnteteFiche", "FicImpGrilleRencontreParentsElevesEnteteFiche");
  auto* entete = new QVBoxLayout(GroupBoxEnteteFiche);
  CheckBoxAdresseDesParents = CaseACocher(GroupBoxEnteteFiche, entete, "CheckBoxAdresseDesParents",
                                          "FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents");
  CheckBoxEnveloppeAFenetre = CaseACocher(GroupBoxEnteteFiche, entete, "CheckBoxEnveloppeAFenetre",
                                          "FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre");
  CheckBoxDateDeRetour = CaseACocher(GroupBoxEnteteFiche, entete, "CheckBoxDateDeRetour",
                                     "FicImpDesiderataParentsElevesInformerDateDeRetour");
  DateRetourPicker = new TXebsSkinDateEdit(GroupBoxEnteteFiche);
  DateRetourPicker->setObjectName(QStringLiteral("DateRetourPicker"));
  DateRetourPicker->setCalendarPopup(true);
  entete->addWidget(DateRetourPicker);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxEnteteFiche);

  GroupBoxCorpsFiche = Groupe(this, "GroupBoxCorpsFiche", "FicImpGrilleRencontreParentsElevesCorpsFiche");
  auto* corps = new QVBoxLayout(GroupBoxCorpsFiche);
  CheckBoxSaisieIndisponibilites = CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxSaisieIndisponibilites",
                                               "FicImpDesiderataParentsElevesAutorisationSaisie");
  CheckBoxPasDeRencontre =
      CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxPasDeRencontre", "FicImpDesiderataParentsElevesPasDeRencontre");
  CheckBoxPrenomProf =
      CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxPrenomProf", "FicImpDesiderataParentsElevesImprimerPrenomProf");
  CheckBoxNomProfPrincipal = CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxNomProfPrincipal",
                                         "FicImpDesiderataParentsElevesImprimerProfPrincipal");
  CheckBoxDesiderataProf =
      CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxDesiderataProf", "FicImpDesiderataParentsElevesDesiderataProf");
  Imprimante->AjouterGroupeOngletOptions(GroupBoxCorpsFiche);

  GroupBoxTexteIntroduction =
      Groupe(this, "GroupBoxTexteIntroduction", "FicImpDesiderataParentsElevesTexteIntoduction");
  auto* introduction = new QVBoxLayout(GroupBoxTexteIntroduction);
  CheckBoxTexteIntroduction = CaseACocher(GroupBoxTexteIntroduction, introduction, "CheckBoxTexteIntroduction",
                                          "FicImpGrilleRencontreParentsElevesTexteIntroduction");
  MemoTexteIntroduction = new QPlainTextEdit(GroupBoxTexteIntroduction);
  MemoTexteIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
  introduction->addWidget(MemoTexteIntroduction);
  FicImpDesiderataParentsEleves::ALaSortie(MemoTexteIntroduction, [this] { MemoTexteIntroductionExit(); });
  Imprimante->AjouterGroupeOngletAutresOptions(GroupBoxTexteIntroduction);

  GroupBoxLegende = Groupe(this, "GroupBoxLegende", "FicImpDesiderataParentsElevesLegende");
  auto* legende = new QVBoxLayout(GroupBoxLegende);
  static const char* const noms[4] = {"MemoFacultative", "MemoSouhaitee", "MemoPrioritaire", "MemoPasDeRencontre"};
  static const char* const libelles[4] = {
      "FicImpDesiderataProfesseurLegendesFac", "FicImpDesiderataProfesseurLegendesSouh",
      "FicImpDesiderataProfesseurLegendesPrio", "FicImpDesiderataProfesseurLegendesPasDeRencontre"};
  // Pointers to the members themselves, so that one loop creates the four fields and stores each
  // in its place. The order matches Legendes, and k is captured by value to tell MemoLegendeExit
  // which one was edited.
  QLineEdit** memos[4] = {&MemoFacultative, &MemoSouhaitee, &MemoPrioritaire, &MemoPasDeRencontre};
  for (int k = 0; k < 4; ++k) {
    legende->addWidget(new QLabel(VersQString(Traduire(libelles[k])), GroupBoxLegende));
    QLineEdit* m = *memos[k] = new QLineEdit(GroupBoxLegende);
    m->setObjectName(VersQString(noms[k]));
    // The limit counts the characters of the QString. MemoLegendeExit cuts the converted text to
    // the same capacity.
    m->setMaxLength(static_cast<int>(W::CapaciteLegende));
    legende->addWidget(m);
    connect(m, &QLineEdit::editingFinished, this, [this, k] { MemoLegendeExit(k); });
  }
  Imprimante->AjouterGroupeOngletAutresOptions(GroupBoxLegende);
  Imprimante->DefinirTexteOngletOptions("");
  Imprimante->Onglets->setTabText(1, VersQString(Traduire("FicImpGrilleRencontreProfesseurContenu")));
  Imprimante->Onglets->setTabText(2, VersQString(Traduire("FicImpDesiderataParentsElevesPersonnalisation")));
  Imprimante->Onglets->setCurrentIndex(0);

  // These boxes share one handler. clicked is emitted when the user acts and not by setChecked, so
  // filling the boxes from the options does not come back here.
  for (QCheckBox* c : {CheckBoxAdresseDesParents, CheckBoxEnveloppeAFenetre, CheckBoxDateDeRetour,
                       CheckBoxSaisieIndisponibilites, CheckBoxPasDeRencontre, CheckBoxPrenomProf,
                       CheckBoxNomProfPrincipal, CheckBoxDesiderataProf, CheckBoxTexteIntroduction})
    connect(c, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
  connect(CheckBoxUneListeParEleve, &QCheckBox::clicked, this, [this] { CheckBoxUneListeParEleveClick(); });
  connect(DateRetourPicker, &QDateEdit::dateChanged, this, [this] { DateRetourPickerDateChange(); });
  connect(RadioButtonDesiderata, &QRadioButton::clicked, this, [this] { RadioButtonDesiderataClick(); });
  connect(RadioButtonFicheRenseignement, &QRadioButton::clicked, this,
          [this] { RadioButtonFicheRenseignementClick(); });
  Imprimante->PortraitOnClickButton = [this] { OrientationClick(); };
  Imprimante->PaysageOnClickButton = [this] { OrientationClick(); };
  AfficherOptions();
  // From here on the handlers save. This must come before the calls to ChoisirMode below, because
  // EnregistrerOptions does nothing while the flag is set and no record would be written.
  chargement_ = false;
  // No settings yet: both prints get the default options, each its own
  // page settings; the list is the mode.
  if (!liste && ParametresImpression::Lire(NumeroDuMode())) {
    // Going through the sheet and back makes each print read and show its settings once. The list
    // comes last because the form must stay on it.
    ChoisirMode(false);
    ChoisirMode(true);
  }
  // Both callbacks keep this, so they must not be called once the form is gone. The second one
  // saves the options when the form closes.
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpDesiderataParentsEleves::~TFicheImpDesiderataParentsEleves() = default;

// Imprimante reads and writes under this number, so it must be handed over again each time the
// mode changes, as ChoisirMode does.
std::int32_t TFicheImpDesiderataParentsEleves::NumeroDuMode() const {
  namespace W = WinImpDesiderataParentsEleves;
  return options_.ModeDesiderata ? W::NumeroImpressionListe : W::NumeroImpressionFiche;
}

// Copies options_ into the controls, the reverse of the handlers. Setting the controls can emit
// signals, so chargement_ is raised meanwhile. Its former value is put back, not false, because
// the constructor calls this while still loading. A new option needs a line here and in its
// handler.
void TFicheImpDesiderataParentsEleves::AfficherOptions() {
  const bool avant = chargement_;
  chargement_ = true;
  const bool liste = options_.ModeDesiderata;
  RadioButtonDesiderata->setChecked(liste);
  RadioButtonFicheRenseignement->setChecked(!liste);
  Imprimante->AfficherEntetePied(liste);
  Imprimante->SetOptions_Affichage(!liste);
  Imprimante->SetOptions2_Affichage(!liste);
  GroupBoxOption->setVisible(liste);
  CheckBoxUneListeParEleve->setChecked(options_.UneListeParEleve);
  CheckBoxAdresseDesParents->setChecked(options_.AdresseDesParents);
  CheckBoxEnveloppeAFenetre->setChecked(options_.EnveloppeAFenetre);
  // The window needs an address and a portrait page. The box is greyed but keeps its tick, so the
  // choice comes back when both conditions hold again.
  CheckBoxEnveloppeAFenetre->setEnabled(options_.AdresseDesParents && Imprimante->SelectionPortrait());
  CheckBoxDateDeRetour->setChecked(options_.DateDeRetour);
  DateRetourPicker->SetDateSansEvenement(options_.DateRetour);
  DateRetourPicker->setEnabled(options_.DateDeRetour);
  CheckBoxSaisieIndisponibilites->setChecked(options_.SaisieIndisponibilites);
  CheckBoxPasDeRencontre->setChecked(options_.PasDeRencontre);
  CheckBoxPrenomProf->setChecked(options_.PrenomProf);
  CheckBoxNomProfPrincipal->setChecked(options_.NomProfPrincipal);
  CheckBoxDesiderataProf->setChecked(options_.DesiderataProf);
  CheckBoxTexteIntroduction->setChecked(options_.TexteIntroduction);
  MemoTexteIntroduction->setPlainText(VersQString(options_.Introduction));
  QLineEdit* memos[4] = {MemoFacultative, MemoSouhaitee, MemoPrioritaire, MemoPasDeRencontre};
  for (std::size_t k = 0; k < 4; ++k) memos[k]->setText(VersQString(options_.Legendes[k]));
  chargement_ = avant;
}

// Writes under whichever print number Imprimante holds at the time, a fact ChoisirMode relies on
// to write the same options twice.
void TFicheImpDesiderataParentsEleves::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions(WinImpDesiderataParentsEleves::OctetsOptions(options_));
}

void TFicheImpDesiderataParentsEleves::ChoisirMode(bool liste) {
  namespace W = WinImpDesiderataParentsEleves;
  // Both prints share the options; each keeps its page settings.
  options_.ModeDesiderata = liste;
  const std::int32_t autre = liste ? W::NumeroImpressionFiche : W::NumeroImpressionListe;
  // The other print is written first and the chosen one last, so that Imprimante ends on the right
  // number. Choosing the list goes to the sheet's number, saves, returns to the list's number and
  // saves again. Both records then hold the same mode, which the next opening reads from the
  // list's.
  Imprimante->DefinirNumeroImpression(autre);
  EnregistrerOptions();
  Imprimante->DefinirNumeroImpression(NumeroDuMode());
  EnregistrerOptions();
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(options_)));
  // The visible groups, tabs and the window box depend on the mode and the orientation, so the
  // controls are refilled after the number has changed.
  AfficherOptions();
}

void TFicheImpDesiderataParentsEleves::RadioButtonDesiderataClick() { ChoisirMode(true); }
void TFicheImpDesiderataParentsEleves::RadioButtonFicheRenseignementClick() { ChoisirMode(false); }

void TFicheImpDesiderataParentsEleves::CheckBoxUneListeParEleveClick() {
  options_.UneListeParEleve = CheckBoxUneListeParEleve->isChecked();
  EnregistrerOptions();
}

// Reads all nine boxes whichever was clicked. The boxes must therefore agree with options_
// beforehand, or a click on one would overwrite the others' options; AfficherOptions sees to it.
// The envelope box and the date field are then enabled again from the new values.
void TFicheImpDesiderataParentsEleves::CheckBoxClick() {
  if (chargement_) return;
  options_.AdresseDesParents = CheckBoxAdresseDesParents->isChecked();
  options_.EnveloppeAFenetre = CheckBoxEnveloppeAFenetre->isChecked();
  options_.DateDeRetour = CheckBoxDateDeRetour->isChecked();
  options_.SaisieIndisponibilites = CheckBoxSaisieIndisponibilites->isChecked();
  options_.PasDeRencontre = CheckBoxPasDeRencontre->isChecked();
  options_.PrenomProf = CheckBoxPrenomProf->isChecked();
  options_.NomProfPrincipal = CheckBoxNomProfPrincipal->isChecked();
  options_.DesiderataProf = CheckBoxDesiderataProf->isChecked();
  options_.TexteIntroduction = CheckBoxTexteIntroduction->isChecked();
  CheckBoxEnveloppeAFenetre->setEnabled(options_.AdresseDesParents && Imprimante->SelectionPortrait());
  DateRetourPicker->setEnabled(options_.DateDeRetour);
  EnregistrerOptions();
}

// Turning the page changes whether the window box can be used, not whether it is ticked, so
// nothing is saved here.
void TFicheImpDesiderataParentsEleves::OrientationClick() {
  CheckBoxEnveloppeAFenetre->setEnabled(options_.AdresseDesParents && Imprimante->SelectionPortrait());
}

void TFicheImpDesiderataParentsEleves::DateRetourPickerDateChange() {
  // dateChanged is also emitted when the date is set by code, so changes made while loading are
  // left aside.
  if (chargement_) return;
  options_.DateRetour = DateRetourPicker->Date();
  EnregistrerOptions();
}

void TFicheImpDesiderataParentsEleves::MemoTexteIntroductionExit() {
  if (chargement_) return;
  // The first four lines end to end.
  const QStringList lignes = MemoTexteIntroduction->toPlainText().split(QLatin1Char('\n'));
  std::string texte;
  for (int i = 0; i < std::min<qsizetype>(4, lignes.size()); ++i) texte += DepuisQString(lignes[i]);
  // The text is cut to the capacity of the record before it is kept, so what is printed in this
  // session is what will be read back later.
  options_.Introduction = LignesImpression::Coupe(texte, WinImpDesiderataParentsEleves::CapaciteIntroduction);
  EnregistrerOptions();
}

void TFicheImpDesiderataParentsEleves::MemoLegendeExit(int niveau) {
  // niveau indexes both the fields and Legendes, so anything outside 0 to 3 is turned away before
  // either is read.
  if (chargement_ || niveau < 0 || niveau > 3) return;
  QLineEdit* memos[4] = {MemoFacultative, MemoSouhaitee, MemoPrioritaire, MemoPasDeRencontre};
  options_.Legendes[niveau] = LignesImpression::Coupe(DepuisQString(memos[niveau]->text()),
                                                      WinImpDesiderataParentsEleves::CapaciteLegende);
  EnregistrerOptions();
}

// Choice 2 takes the students selected on screen; any other takes the whole list.
std::vector<std::uint32_t> TFicheImpDesiderataParentsEleves::Eleves() const {
  return Imprimante->Choix() == 2 ? ARe::RessourcesChoisies(ARe::GenreEleves) : ElevesDeLaListe();
}

// Builds the parents' sheets and gives the number of rows, or -1 when there is nothing to print.
// The settings that act on the page's height come first, then the measure, then the rows, which
// are cut to the measured page.
int TFicheImpDesiderataParentsEleves::PreparerFiches(TQRVCLReport& report) {
  namespace W = WinImpDesiderataParentsEleves;
  namespace I = ImpressionDesiderataParentsEleves;
  auto impression = std::make_shared<I::TImpressionFiche>();
  impression->Options = options_;
  impression->Fenetre = W::EnveloppeAFenetre(options_, report.Portrait);
  report.LignesFixes = 0;
  report.CoeffHauteurLigne = 1.0;
  report.ImprimeDate = report.ImprimeNumeroPage = report.ImprimeEnteteDePage = report.ImprimePiedDePage = false;
  report.ImprimeCopyRight = false;
  // Margins for this print only: the report is this print's.
  if (impression->Fenetre) {
    report.MargeHaut = 10;
    report.MargeDroite = 10;
    report.MargeBas = 20;
    report.MargeGauche = 10;
  }
  // The introduction is handed over before the page is measured, because LignesTexteMesure is read
  // afterwards to reserve its height. Without an introduction the text is empty.
  report.TexteAMesurer = options_.TexteIntroduction ? options_.Introduction : std::string();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  // One column over the printable width: each row kind divides it by itself. The lambda holds the
  // shared_ptr, which keeps rows, sheets and options alive after this function returns.
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    bande.AjouterColonne(0, 255, r.LargeurImprimable,
                         [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                      const QRectF& rect) { I::DessinerLigneFiche(b, ligne, etat, rect, *impression); });
  };
  // Fills in LignesParPage, used below to cut the rows into pages. The margins, fixed lines and
  // line height must be set by now; changed later, the rows would no longer match the page.
  report.CalculerLignesParPage();
  // No line fits on the page, so no row can be placed. This returns before the meetings are
  // touched, so there is no list to restore.
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = TLignesImpDesiderataParentsEleves(static_cast<int>(report.LignesParPage));
  W::TMiseEnPageFiche mise;
  // The layout gets the same window decision and line height as the drawing, so that the lines
  // reserved for each head agree with what DessinerEntete writes.
  mise.Fenetre = impression->Fenetre;
  mise.LignesIntroduction = report.LignesTexteMesure;
  mise.HauteurLigne = report.HauteurLigne;
  const std::vector<std::uint32_t> eleves = Eleves();
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    impression->Fiches = W::RemplirFiches(impression->Lignes, eleves, options_, mise, ARe::ColonneTriListe(true, false));
  });
  // The meetings list is filled and sorted again for the screen. This comes before the test on
  // empty sheets, so the screen is restored even when the print is refused.
  ARe::RemplirListeRencontres();
  ARe::TrierListeRencontres(
      ARe::ColonneTriListe(true, WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs));
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(1);
  // Students were given but no parent among theirs gets a sheet. The user is told why, and -1
  // stops the print instead of giving a blank page.
  if (impression->Fiches.empty()) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("FicImpDesiderataParentsElevesAucunResponsableConvoque"),
                                 Traduction::Traduire("WinImpressionImpressionImpossible"), gmInformation, {mdbOk});
    return -1;
  }
  return static_cast<int>(impression->Lignes.Nombre());
}

int TFicheImpDesiderataParentsEleves::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpDesiderataParentsEleves;
  namespace I = ImpressionDesiderataParentsEleves;
  // The sheet has its own preparation; everything below concerns the list.
  if (!options_.ModeDesiderata) return PreparerFiches(report);
  auto impression = std::make_shared<I::TImpression>();
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  const std::vector<std::uint32_t> eleves = Eleves();
  // Decided once for the whole print and captured by value, so that every band has the same
  // columns.
  const bool plusieurs = W::PlusieursResponsables(eleves, options_.UneListeParEleve);
  report.OnDefinirColonne = [impression, plusieurs](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // The weights add up to 1150 for the nine columns and 650 without the first two. For a
    // printable width of 1950 and seven columns the unit is 3, so the teacher's column is 600
    // wide.
    const double unite = r.LargeurImprimable / (plusieurs ? 1150.0 : 650.0);
    int colonneBande = 0;
    // c is the column's place among the nine and colonne its place in the band, counted from 1.
    // With seven columns, c = 3 goes with colonne = 1 and c = 9 with 7. The count restarts at each
    // call, after ViderColonnes, so the columns can be declared again.
    for (int c = plusieurs ? 1 : 3; c <= 9; ++c)
      bande.AjouterColonneMethode(
          0, 255, unite * I::Poids[static_cast<std::size_t>(c - 1)],
          [impression, c, colonne = ++colonneBande](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                                    const QRectF& rect, std::intptr_t) {
            I::DessinerCellule(b, c, colonne, ligne, etat, rect, *impression);
          },
          c);
  };
  report.CalculerLignesParPage();
  // The rows need the page's line count, so they are created after the measure. OnLire already
  // holds the same object and will read them from there.
  impression->Lignes = TLignesImpDesiderataParentsEleves(static_cast<int>(report.LignesParPage));
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    W::Remplir(impression->Lignes, eleves, options_.UneListeParEleve, ARe::ColonneTriListe(true, false));
  });
  // The meetings list shows its own rows again.
  ARe::RemplirListeRencontres();
  ARe::TrierListeRencontres(
      ARe::ColonneTriListe(true, WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs));
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(1);
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
