/*
 * Builds the settings panel for the courses not ensured by class, and turns the chosen classes
 * into a painted table. PreparerLignes measures the page, gathers the classes, lends the panel's
 * options to the global choices of WinAssure while the services are computed and the rows filled,
 * then puts the display's choices back and refreshes it. The report keeps callbacks on the shared
 * rows: OnLire moves the current row, OnDefinirColonne declares the columns and DessinerCellule
 * paints one slot of the row. The saved options keep one fixed order, which the constructor,
 * Options and PreparerLignes all rely on.
 */
#include "print/meetings-absences/FicImpAbsencesClassesCoursNonAssures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAssure.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinClasse.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/CellulesAbsences.h"
#include "print/meetings-absences/WinImpAbsencesClassesCoursNonAssures.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionClassesCoursNonAssures {

namespace K = ::zem::WinImpAbsencesClassesCoursNonAssures;
using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneImpCoursNonAssuresClasse>;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter, Centre = Qt::AlignCenter,
                        Droite = Qt::AlignRight | Qt::AlignVCenter;
// A slot numbers a column by its data, not by its printed place, and also indexes K::Poids and
// Texte. Slots 3 and 5 have no name here because they take the default drawing.
constexpr std::uint8_t SlotClasse = 0, SlotMatiere = 1, SlotProfesseur = 2, SlotDuree = 4,
                       SlotMotif = 6, SlotStatut = 7;

// The reference points into the row, so it must not be kept longer than the row. Any slot above 7
// gives the replacement text; there is no error value.
const std::string& Texte(const TLigneImpCoursNonAssuresClasse& l, std::uint8_t slot) {
  switch (slot) {
    case 0: return l.Classe;
    case 1: return l.Matiere;
    case 2: return l.Professeur;
    case 3: return l.Salle;
    case 4: return l.Duree;
    case 5: return l.Date;
    case 6: return l.Motif;
    case 7: return l.Statut;
    default: return l.Remplacement;
  }
}

// The slot's font, fill and text, within `r`, in the slot's format.
void Routine(TQRVCLBande& b, const TLigneImpCoursNonAssuresClasse& l, const QRectF& r,
             std::uint8_t slot, const std::string& texte) {
  // The heading test comes first: the heading of the duration column is centred although its
  // values are aligned right.
  const Qt::Alignment format = l.GenreLigne == K::Ligne_Entete ? Centre
                               : slot == SlotDuree             ? Droite
                               : slot == SlotStatut            ? Centre
                                                               : Gauche;
  CellulesAbsences::Routine(b, l, r, slot, texte, format);
}

// Paints one slot of the current row. `premiere` marks the first declared column, which also
// carries the period title for the whole width.
void DessinerCellule(TQRVCLBande& b, std::uint8_t slot, bool premiere, const TEtatLigne& etat,
                     std::uint32_t ligne, const QRectF& r, const TImpression& imp) {
  // The title spans every column, so a single cell draws it; without `premiere` each column would
  // paint it again on the fixed line.
  if (premiere && etat.EstLigneFixe && ligne == 0) {
    CellulesAbsences::TitrePeriode(b, r, 1, b.RecupereNombreColonnes(), r.height());
    return;
  }
  const TLigneImpCoursNonAssuresClasse* l = imp.Courante;
  // An empty row gets neither text nor borders, which leaves a visible gap between blocks.
  if (!etat.LigneLue || !l || l->GenreLigne == K::Ligne_Vide) return;
  const bool cours = l->GenreLigne == K::Ligne_Cours;
  const std::string& texte = Texte(*l, slot);
  switch (slot) {
    case SlotClasse:
    case SlotMatiere: {
      Routine(b, *l, r, slot, texte);
      // Course rows leave the class and subject cells open, so that a block reads as one tall
      // cell. A subject total closes its own subject cell but leaves the class cell open, since
      // the class goes on below it.
      const bool ouverte = cours || (slot == SlotClasse && l->GenreLigne == K::Ligne_TotalMatiere);
      b.TracerBordures(r, ouverte ? 5 : Cotes::Tous);
      // An open cell is closed where its block ends, and also at the foot of the page, where a
      // block carried over to the next page would otherwise lack its lower edge.
      if (l->FinDeBloc || etat.EstDerniereLigneDePage) b.TracerBordures(r, Cotes::Bas);
      return;
    }
    case SlotProfesseur: {
      // The co-teaching mark takes a square as wide as the row is high, and the text gets the
      // rest: in a cell 100 wide and 20 high, the mark uses 20 and the name 80.
      QRectF zone = r;
      if (l->CoEnseignement) {
        CellulesAbsences::CoEnseignement(b, QRectF(r.left(), r.top(), r.height(), r.height()));
        zone = r.adjusted(r.height(), 0, 0, 0);
      }
      Routine(b, *l, zone, slot, texte);
      // The border follows the whole cell and not `zone`, so that the mark stays inside the frame.
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    case SlotMotif:
      return CellulesAbsences::Motif(b, *l, r, slot);
    case SlotStatut:
      return CellulesAbsences::Statut(b, *l, r, slot, cours);
    default:
      Routine(b, *l, r, slot, texte);
      b.TracerBordures(r, Cotes::Tous);
      return;
  }
}

}  // namespace ImpressionClassesCoursNonAssures

namespace FicImpAbsencesClassesCoursNonAssures {

// Registers the form under the key ABS, CLA, CNASS, with the function that runs and launches it.
void Initialiser() {
  WinImpAbsencesClassesCoursNonAssures::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpAbsencesClassesCoursNonAssures>(
          "TFicheImpAbsencesClassesCoursNonAssures",
          [](TFicheImpAbsencesClassesCoursNonAssures& f) { f.ExecuterEtLancer(); }),
      "ABS", "CLA", "CNASS");
}

}  // namespace FicImpAbsencesClassesCoursNonAssures

namespace {

// Gives a translation key, not a text; the caller translates it. The level is the one the display
// of the classes has at the time of the call.
const char* TitrePage() {
  switch (WinAssure::NiveauClasses()) {
    case 0: return "FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParClasse";
    case 1: return "FicImpAbsencesClassesCoursNonAssuresTitrePageCumulParMatiere";
    default: return "FicImpAbsencesClassesCoursNonAssuresTitrePageDetail";
  }
}

// The group box must already have its layout, since the new check box is added to it without a
// test. The box is also the parent, and so the owner, of the check box.
QCheckBox* Case(QGroupBox* boite, const char* nom, const char* cle) {
  auto* c = new QCheckBox(boite);
  c->setObjectName(VersQString(nom));
  c->setText(VersQString(Traduction::Traduire(cle)));
  boite->layout()->addWidget(c);
  return c;
}

}  // namespace

TFicheImpAbsencesClassesCoursNonAssures::TFicheImpAbsencesClassesCoursNonAssures(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace K = WinImpAbsencesClassesCoursNonAssures;
  using Traduction::Traduire;
  // The defaults of a print never set before, applied while the settings load.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire(TitrePage()));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpAbsencesClassesCoursNonAssures", "FicImpAbsencesClassesCoursNonAssuresTitreFenetre",
         553, 505, K::NumeroImpression, true);
  Imprimante->SetTailleFontMin(6);
  Imprimante->SetTailleFontMax(30);
  // Nothing to print with the default class alone.
  if (WinClasse::NombreDeClasses() <= 1)
    MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The options read before the counts: a choice the counts move is saved
  // by the panel, which would leave a record whose options are blank.
  const bool enregistre = ParametresImpression::Lire(K::NumeroImpression).has_value();
  // The fallback values follow the order of Options(). The replaced and study-hall choices start
  // as the display has them; the reason and teacher columns start ticked.
  const std::vector<std::uint8_t> o = Imprimante->LireOptions(
      {0, static_cast<std::uint8_t>(WinAssure::AfficherRemplacements ? 1 : 0),
       static_cast<std::uint8_t>(WinAssure::AfficherPermanences ? 1 : 0), 1, 1});
  const TypeInfosListe& classes = WinAffichage::InfosListe(3);
  Imprimante->DefinirNombreSelection(classes.Selection.Nombre, true);
  Imprimante->DefinirNombreExtraction(classes.Extraction.Nombre, true);
  // Counted on the same list that PreparerLignes prints for the choice of all classes.
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(WinAssure::ToutesLesClasses().size()), true);

  GroupBoxDisposition = new QGroupBox(this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  GroupBoxDisposition->setTitle(VersQString(" " + Traduire("WinImpressionDisposition") + " "));
  // The layout attaches itself to the group box given as parent, which is where Case finds it.
  new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneClasseParPage = Case(GroupBoxDisposition, "CheckBoxUneClasseParPage",
                                  "FicImpAbsencesClassesCoursNonAssuresUneClasseParPage");
  GroupBoxContenu = new QGroupBox(this);
  GroupBoxContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
  GroupBoxContenu->setTitle(VersQString(" " + Traduire("WinImpressionContenu") + " "));
  new QVBoxLayout(GroupBoxContenu);
  CheckBoxAvecLesMotifs =
      Case(GroupBoxContenu, "CheckBoxAvecLesMotifs", "FicImpAbsencesClassesCoursNonAssuresAvecMotifs");
  CheckBoxAvecLesRemplacants = Case(GroupBoxContenu, "CheckBoxAvecLesRemplacants",
                                    "FicImpAbsencesClassesCoursNonAssuresAvecCoursRemplaces");
  CheckBoxAvecLesPermanences = Case(GroupBoxContenu, "CheckBoxAvecLesPermanences",
                                    "FicImpAbsencesClassesCoursNonAssuresAvecCoursPermanence");
  CheckBoxAvecLesNomsProfs = Case(GroupBoxContenu, "CheckBoxAvecLesNomsProfs",
                                  "FicImpAbsencesClassesCoursNonAssuresAvecNomsProfs");
  // The saved order, which differs from the order on screen: the reasons come first in their group
  // but are o[3]. It must stay the same as in Options(), or the boxes would exchange their values
  // at the next opening.
  const QCheckBox* ordre[] = {CheckBoxUneClasseParPage, CheckBoxAvecLesRemplacants,
                              CheckBoxAvecLesPermanences, CheckBoxAvecLesMotifs,
                              CheckBoxAvecLesNomsProfs};
  for (std::size_t i = 0; i < std::size(ordre); ++i) {
    QCheckBox* c = const_cast<QCheckBox*>(ordre[i]);
    c->setChecked(o[i] != 0);
    connect(c, &QCheckBox::clicked, this, [this] { EnregistrerOptions(); });
  }
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  Imprimante->AjouterGroupeOptions(GroupBoxContenu);
  chargement_ = false;
  // No record existed at the start but one does now, so setting the counts has saved one without
  // options: they are written into it here. This has to follow the end of loading, because
  // EnregistrerOptions does nothing before.
  if (!enregistre && ParametresImpression::Lire(K::NumeroImpression)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpAbsencesClassesCoursNonAssures::~TFicheImpAbsencesClassesCoursNonAssures() = default;

std::vector<std::uint8_t> TFicheImpAbsencesClassesCoursNonAssures::Options() const {
  const auto b = [](const QCheckBox* c) { return static_cast<std::uint8_t>(c->isChecked() ? 1 : 0); };
  return {b(CheckBoxUneClasseParPage), b(CheckBoxAvecLesRemplacants), b(CheckBoxAvecLesPermanences),
          b(CheckBoxAvecLesMotifs), b(CheckBoxAvecLesNomsProfs)};
}

// Does nothing while loading, when the boxes that Options() reads may not exist yet.
void TFicheImpAbsencesClassesCoursNonAssures::EnregistrerOptions() {
  if (!chargement_) Imprimante->EnregistrerOptions(Options());
}

int TFicheImpAbsencesClassesCoursNonAssures::PreparerLignes(TQRVCLReport& report) {
  namespace K = WinImpAbsencesClassesCoursNonAssures;
  namespace I = ImpressionClassesCoursNonAssures;
  namespace X = WinAssure;
  auto impression = std::make_shared<I::TImpression>();
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // The measure comes first because the row store is built for a number of lines a page. A page
  // under the minimum is refused before any computing.
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < K::LignesMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  impression->Lignes = TLignesImpCoursNonAssuresClasses(parPage);
  // Read once, so that the computing, the rows and the columns all follow the same choices even if
  // a box is clicked later.
  const std::vector<std::uint8_t> o = Options();
  K::TOptions options;
  options.UneClasseParPage = o[0] != 0;
  options.Couleur = !!report.Couleur;
  // The level of detail is taken from the display; the panel offers no choice for it.
  options.Niveau = X::NiveauClasses();
  const TJeuxCouleurs jeu = CellulesAbsences::JeuImpression();
  options.CouleurTotalClasse = jeu.Couleurs[4];
  options.CouleurTotalMatiere = jeu.Couleurs[2];
  const std::uint8_t choix = Imprimante->Choix();
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    std::vector<X::TRessourceClasse> ressources;
    // Choice 0 stands for all the classes, 2 for the list's selection and any other for the
    // extracted ones.
    if (choix == 0) {
      ressources = X::ToutesLesClasses();
    } else {
      const TypeInfosListe& classes = WinAffichage::InfosListe(3);
      const TListeNumeros& l = choix == 2 ? classes.Selection : classes.Extraction;
      // These lists count from 1: with Nombre at 3, values 1, 2 and 3 are read. An empty list
      // leaves no class to compute.
      for (std::uint32_t i = 1; i <= l.Nombre; ++i)
        ressources.push_back({WinRelationCoursRessource::Classe, l.Valeur(i)});
    }
    // The display's choices of the ensured courses, the print's for a moment.
    const bool remplaces = X::AfficherRemplacements, permanences = X::AfficherPermanences;
    X::AfficherRemplacements = o[1] != 0;
    X::AfficherPermanences = o[2] != 0;
    // Remplir receives no list of classes, so the services have to be computed first. Both calls
    // need the print's options in place, hence the restoring only after the second.
    X::CalculerServicesAbsentsClasses(ressources);
    K::Remplir(impression->Lignes, options);
    X::AfficherRemplacements = remplaces;
    X::AfficherPermanences = permanences;
  });
  // The display computes its own rows again.
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(0);
  const bool avecProfs = o[4] != 0, avecMotifs = o[3] != 0;
  report.OnDefinirColonne = [impression, avecProfs, avecMotifs](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    // No column is declared while no page is being created, so nothing is painted then.
    if (r.PageEnCreation == 0) return;
    std::vector<std::uint8_t> colonnes;
    // Slots 2 and 6 are the teacher and the reason, the two columns that the options can remove.
    for (std::uint8_t s = 0; s < K::Poids.size(); ++s)
      if ((s != 2 || avecProfs) && (s != 6 || avecMotifs)) colonnes.push_back(s);
    int total = 0;
    for (std::uint8_t s : colonnes) total += K::Poids[s];
    // Widths are shared by weight, so the remaining columns fill the page when one is removed:
    // weights 3, 2 and 5 on a width of 200 give a unit of 20 and columns of 60, 40 and 100.
    const double unite = total > 0 ? r.LargeurImprimable / total : 1;
    bool premiere = true;
    for (std::uint8_t s : colonnes) {
      bande.AjouterColonneMethode(
          0, 255, unite * K::Poids[s],
          [impression, premiere](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                 const QRectF& rect, std::intptr_t donnee) {
            I::DessinerCellule(b, static_cast<std::uint8_t>(donnee), premiere, etat, ligne, rect,
                               *impression);
          },
          s);
      // Each callback has its own copy of the flag: the first keeps true, and this change reaches
      // only those declared after it.
      premiere = false;
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
