/*
 * Prints the absences of the summary as a landscape report, in the columns the user picked and
 * ordered. The form fills two lists from the column table of WinImpAbsencesCoursNonAssures and
 * writes each change back to it by name; PreparerLignes, called through Construire, reads the same
 * table, which is thus the link between choice and print. PreparerLignes builds the rows and then
 * installs handlers on the report: OnLire moves to a row, OnDefinirColonne lays out the columns,
 * and DessinerCellule paints the current row cell by cell.
 */
#include "features/absences/ecrans/FicImpAbsencesCoursNonAssures.h"

#include <QVBoxLayout>

#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "features/absences/WinImpAbsencesCoursNonAssures.h"
#include "features/absences/WinResumeAbsence.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinTransfert.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionCoursNonAssures {

namespace W = ::zem::WinImpAbsencesCoursNonAssures;
using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneImpressionAbsence>;

const Traduction::TTexte Textes[] = {
    {"FicImpAbsencesCoursNonAssuresTitreFenetre", "Impression des cours non assurés"},
    {"FicImpAbsencesCoursNonAssuresTitreImpression", "Cours non assurés"},
    {"FicImpRessourceCoursListeDisponibles", "Colonnes disponibles"},
    {"FicImpRessourceCoursListeImprimees", "Colonnes imprimées"},
};

// The colours of the status marks, as on the teachers' courses not ensured.
constexpr TColor CouleurPersonnel = 0x3F7F3F, CouleurAdministratif = 0x7F6A5A;

// Starts from the built-in set 0 and takes the application's set only if JeuxCouleurs reports
// success; the separate variable keeps a failed read from touching the default.
TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (const TApplicationZem* a = TApplicationZem::Instance()) {
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

Qt::Alignment AlignementDe(W::TAlignement a) {
  switch (a) {
    case W::TAlignement::Centre: return Qt::AlignCenter;
    case W::TAlignement::Droite: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

void DessinerCoEnseignement(TQRVCLBande& b, const QRectF& carre) {
  // Static, so the picture is loaded at the first draw and reused afterwards.
  static const QImage image =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CoursCoEnseignement");
  b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(carre, 0.8), QColor(), image);
}

// The status mark: a square of the status's colour with its letter, grey
// when printed in black and white.
void DessinerStatut(TQRVCLBande& b, const QRectF& r, const std::string& texte) {
  const QRectF carre = TQRVCLReport::CarreCentre(r, 1);
  // The status is recognised by comparing the text to print with the translated one, so both must
  // come from the same translation. Any other text gets the administrative colour.
  const bool personnel = texte == Traduire("FicImpAbsencesCoursNonAssuresStPerso");
  b.RemplirFond(carre, VersQColor(personnel ? CouleurPersonnel : CouleurAdministratif));
  b.DefinirPolice(Qt::white, true, -1);
  b.EcrireTexte(carre, Qt::AlignCenter, texte);
}

// Paints one cell of the current row. Column numbers start at 1, and the way of drawing is chosen
// by column name; title rows get centred text, except in the colour column, which shows a palette
// picture.
void DessinerCellule(TQRVCLBande& b, int colonne, const QRectF& r, const TImpression& imp,
                     const std::vector<const TColonneImpressionAbsence*>& colonnes) {
  const TColonneImpressionAbsence& c = *colonnes[static_cast<std::size_t>(colonne - 1)];
  TQRVCLReport& report = b.Report();
  // The period above the first line of every page, over all the columns.
  if (b.Position() == 1 && colonne == 1) {
    // Moved up by one and a half row heights: for a row 20 high starting at 100, the band runs
    // from 70 to 90 and leaves a gap of 10 above the row.
    const QRectF p = b.RectColonnes(r, 1, b.RecupereNombreColonnes()).translated(0, -1.5 * r.height());
    b.RemplirFond(p, Qt::white);
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(p, Qt::AlignCenter, W::TextePeriode());
    b.TracerBordures(p, Cotes::Tous);
  }
  const TLigneImpressionAbsence* l = imp.Courante;
  // Genre 0 is a title row and 1 a data row; with another genre or no current row, the cell gets
  // no fill, text or border.
  if (!l || l->Genre > 1) return;
  const bool titre = l->Genre == 0;
  b.RemplirFond(r, VersQColor(l->CouleurFond));
  b.DefinirPolice(VersQColor(l->CouleurTexte), l->Gras, -1);
  const std::string* texte = W::TexteDeColonne(*l, c.Nom);
  const Qt::Alignment alignement = titre ? Qt::AlignCenter : AlignementDe(W::Alignement(c));
  QRectF zone = r;
  if (c.Nom == "ColAbsCouleur") {
    if (titre)
      report.DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.8), QColor(),
                           Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png,
                                                               "PaletteDesCouleurs"));
    else
      b.RemplirFond(r, VersQColor(l->CouleurMatiere));
  } else if (c.Nom == "ColAbsProf" && !titre) {
    b.DefinirItalique(l->Italique);
    if (l->AvecIcone) {
      // The icon takes a square as wide as the row is high, and the text loses that width on the
      // same side. In a cell 100 wide and 20 high with the icon at the right, the icon covers 80
      // to 100 and the text 0 to 80.
      const double h = r.height();
      const QRectF carre(l->IconeAGauche ? r.left() : r.right() - h, r.top(), h, h);
      DessinerCoEnseignement(b, carre);
      zone = l->IconeAGauche ? r.adjusted(h, 0, 0, 0) : r.adjusted(0, 0, -h, 0);
    }
    b.EcrireTexte(zone, alignement, *texte);
  } else if (c.Nom == "ColAbsMotif" && !titre && l->AvecCarreMotif && !!report.Couleur) {
    // In a row 20 high the inset square is 16 wide, from 2 to 18, and the text starts at 18. In
    // black and white this branch is skipped and the reason is printed as plain text.
    const QRectF dedans = r.adjusted(2, 2, -2, -2);
    b.RemplirFond(QRectF(dedans.left(), dedans.top(), dedans.height(), dedans.height()),
                  VersQColor(l->CouleurMotif));
    b.EcrireTexte(r.adjusted(dedans.height() + 2, 0, 0, 0), alignement, *texte);
  } else if (c.Nom == "ColAbsStatut" && !titre && l->AvecImageStatut && !!report.Couleur) {
    // Reached only on a colour report; in black and white the status is written by the last branch
    // as plain text.
    DessinerStatut(b, r, *texte);
  } else if (texte) {
    b.EcrireTexte(r, alignement, *texte);
  }
  b.TracerBordures(r, Cotes::Tous);
}

}  // namespace ImpressionCoursNonAssures


namespace FicImpAbsencesCoursNonAssures {

int PreparerLignes(TQRVCLReport& report) {
  // Shared with the handlers below, which run after this function has returned and still need the
  // rows.
  auto impression = std::make_shared<ImpressionCoursNonAssures::TImpression>();
  report.Portrait = false;
  report.CoeffHauteurLigne = 1.2;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TitrePage = Traduction::Traduire("FicImpAbsencesCoursNonAssuresTitreImpression");
  // No fixed lines, because the column titles are rows of the list itself, known by their Genre 0.
  report.LignesFixes = 0;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  // Comes after the page settings above, since the number of lines per page depends on them and is
  // then used to build the rows.
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < 2) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = TLignesImpressionAbsence(parPage);
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&impression] {
    WinImpAbsencesCoursNonAssures::ConstruireLignes(impression->Lignes, ImpressionCoursNonAssures::JeuImpression());
  });
  // Holds pointers into the column table, not copies, so that table must stay in place as long as
  // the report can draw.
  auto colonnes = std::make_shared<std::vector<const TColonneImpressionAbsence*>>(
      WinImpAbsencesCoursNonAssures::ColonnesImprimees(!report.Couleur));
  report.OnDefinirColonne = [impression, colonnes, &report](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // Widths are shared out in proportion: columns of 50, 100 and 50 on a printable width of 400
    // become 100, 200 and 100. A sum of 0 gives the full width rather than a division by zero.
    std::int64_t somme = 0;
    for (const TColonneImpressionAbsence* c : *colonnes) somme += c->Largeur;
    const double w = report.LargeurImprimable;
    // The last argument is evaluated before the column is added, so the first column gets number
    // 1, which DessinerCellule turns back into index 0.
    for (const TColonneImpressionAbsence* c : *colonnes)
      bande.AjouterColonneMethode(0, 255, somme > 0 ? c->Largeur * w / static_cast<double>(somme) : w,
          [impression, colonnes](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            ImpressionCoursNonAssures::DessinerCellule(b, colonne, r, *impression, *colonnes);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(ImpressionCoursNonAssures::Textes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpAbsencesCoursNonAssures>("TFicheImpAbsencesCoursNonAssures", [](TFicheImpAbsencesCoursNonAssures& f) { f.ExecuterEtLancer(); }), "ABS",
      "SERV", "LISTE");
}

}  // namespace FicImpAbsencesCoursNonAssures

TFicheImpAbsencesCoursNonAssures::TFicheImpAbsencesCoursNonAssures(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Regler("FicheImpAbsencesCoursNonAssures", "FicImpAbsencesCoursNonAssuresTitreFenetre", 553, 389,
         WinImpAbsencesCoursNonAssures::NumeroImpression, false);
  if (WinResumeAbsence::Ordre().empty())
    MessageImpossible = Traduction::Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // Landscape, to agree with the orientation PreparerLignes sets on the report.
  Imprimante->SetSelectionPortrait(false);
  ZemSelectionListe = new TXeSkinTransfert(this);
  ZemSelectionListe->setObjectName(QStringLiteral("ZemSelectionListe"));
  ZemSelectionListe->setMinimumHeight(220);
  TXeSkinTransfert& t = *ZemSelectionListe;
  namespace W = WinImpAbsencesCoursNonAssures;
  t.DeclarerListesDeTitres(
      Traduction::Traduire("FicImpRessourceCoursListeDisponibles"),
      Traduction::Traduire("FicImpRessourceCoursListeImprimees"), DT_CENTER, 45, 137,
      [](std::uint32_t e, bool, TXeSkinTransfert::TTitresElement& titres) {
        // Elements are numbered from 1, so element 3 is Colonnes()[2]; a number past the end is
        // refused.
        if (e > W::Colonnes().size()) return false;
        const TColonneImpressionAbsence& c = W::Colonnes()[e - 1];
        titres = {W::TitreCourt(c), W::TitreLong(c), false};
        return true;
      });
  // The order counts as much as the membership, so moves up and down rewrite the columns too.
  t.OnListeChange = [this](TXeSkinTransfert&) { ZemSelectionListeChange(); };
  t.ClicUp = [this](TXeSkinTransfert&, std::uint32_t, std::uint32_t) { ZemSelectionListeChange(); };
  t.ClicDown = [this](TXeSkinTransfert&, std::uint32_t, std::uint32_t) {
    ZemSelectionListeChange();
  };
  Imprimante->AjouterGroupeOngletOptions(ZemSelectionListe);
  DefinirContenuListe();
  // Captures nothing of the form: the choice is read from the column table, which the handlers
  // above keep up to date.
  Construire = [](TQRVCLReport& report) { return FicImpAbsencesCoursNonAssures::PreparerLignes(report); };
}

void TFicheImpAbsencesCoursNonAssures::DefinirContenuListe() {
  WinImpAbsencesCoursNonAssures::DefinirDisponibilites(WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0);
  TXeSkinTransfert& t = *ZemSelectionListe;
  t.Vider();
  // Printed columns go in first, then the others. The element number is the place in the table
  // plus one, so the third column gives 3; ZemSelectionListeChange does the reverse.
  for (bool imprimees : {true, false})
    for (const TColonneImpressionAbsence* c : WinImpAbsencesCoursNonAssures::ParRang(imprimees))
      t.AjouterElement(static_cast<std::uint32_t>(c - WinImpAbsencesCoursNonAssures::Colonnes().data()) + 1, imprimees);
}

// Turns both lists into column names in their displayed order and applies them together: the
// destination list holds the printed columns, the origin list the others. Numbers outside the
// table are dropped.
void TFicheImpAbsencesCoursNonAssures::ZemSelectionListeChange() {
  const auto noms = [](const TListeNumeros& elements) {
    std::vector<std::string> v;
    for (std::uint32_t i = 1; i <= elements.Nombre; ++i) {
      const std::uint32_t e = elements.Valeur(i);
      if (e >= 1 && e <= WinImpAbsencesCoursNonAssures::Colonnes().size()) v.push_back(WinImpAbsencesCoursNonAssures::Colonnes()[e - 1].Nom);
    }
    return v;
  };
  WinImpAbsencesCoursNonAssures::AppliquerChoix(noms(ZemSelectionListe->ElementsDestination()),
                    noms(ZemSelectionListe->ElementsOrigine()));
}

}  // namespace zem
