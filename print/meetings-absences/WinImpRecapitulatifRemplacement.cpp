/*
 * Turns the replacements summary built by the display module into print rows, and works out the
 * layout that goes with them: columns, widths, cell spans and text cuts. Remplir has the display
 * rebuild its summary, then a TRemplissage reads the visible rows back, so the data passes through
 * state held by that module and must be read before the next rebuild. Page breaks come from the
 * number of rows so far modulo the page capacity. Rows, Colonnes and Etendue all depend on the
 * options, so one print must use the same options for all three.
 */
#include "print/meetings-absences/WinImpRecapitulatifRemplacement.h"

#include <algorithm>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem {
namespace WinImpRecapitulatifRemplacement {

namespace {

using Traduction::Traduire;
using C = TChampRecapitulatif;
namespace R = WinAffRecapitulatifRemplacement;

const Traduction::TTexte Textes[] = {
    {"FicImpRecapitulatifRemplacementImpression", "Impression du récapitulatif des remplacements"},
    {"FicImpRecapitulatifRemplacementListeDesRemplacements", "Liste des remplacements"},
    {"FicImpRecapitulatifRemplacementUnProfesseurParPage", "Un professeur par page"},
    {"FicImpRecapitulatifRemplacementSignature", "Avec les signatures"},
    {"FicImpRecapitulatifRemplacementTypeRemplacement", "Avec les types de remplacement"},
    {"FicImpRecapitulatifRemplacementSalleCoursRemplace", "Avec la salle du cours remplacé"},
    {"FicImpRecapitulatifRemplacementSignatures", "Signatures"},
    {"FicImpRecapitulatifRemplacementSalle", "Salle"},
    {"FicImpRecapitulatifRemplacementDuree", "Durée"},
    {"FicImpRecapitulatifRemplacementChefEtablissement", "Chef d'établissement"},
    {"FicImpRecapitulatifRemplacementProfesseur", "Professeur"},
    {"WinConstDu", "du"},
    {"WinConstAu", "au"},
};

// This order is shared: Colonnes inserts the duration columns with it and Totaux pairs it with its
// own array by index. Changing one alone would print totals under the wrong heading.
constexpr C Valeurs[] = {C::P1, C::P2, C::Etab, C::Autre};

// Gives the position counted from 1, so that 0 can mean that the layout has no such column;
// ColonneSeparation relies on that 0.
int Rang(const std::vector<C>& colonnes, C champ) {
  const auto it = std::find(colonnes.begin(), colonnes.end(), champ);
  return it == colonnes.end() ? 0 : static_cast<int>(it - colonnes.begin()) + 1;
}

using Lignes = TLignesImpRecapitulatifRemplacement;
using Ligne = TLigneImpRecapitulatifRemplacement;

void Poser(Ligne& l, C champ, const std::string& texte) {
  l.Texte(champ) = LignesImpression::Coupe(texte, Capacite);
}

// Keeps references to the row store and the options, so both must outlive it. It holds no row
// count of its own: the place on the page is always recomputed from lignes_.Nombre().
class TRemplissage {
 public:
  // The capacity is raised to at least 1 because it is the divisor of the modulo in Completer and
  // Saut.
  TRemplissage(Lignes& lignes, const TOptions& o, bool noirEtBlanc)
      : lignes_(lignes), o_(o), noirEtBlanc_(noirEtBlanc),
        parPage_(static_cast<std::uint32_t>(std::max(lignes.LignesParPage(), 1))) {}

  // The rows of the summary as it stands.
  void Resume() {
    const std::size_t n = R::NombreLignesVisibles();
    // Without a visible row there is no heading either, and LigneVisible(1) below would have
    // nothing to refer to.
    if (n == 0) return;
    const bool signatures = o_.UnProfesseurParPage && o_.AvecSignature;
    Entete(*R::LigneVisible(1));
    for (std::size_t s = 1; s <= n; ++s) {
      const TLigneRecapitulatif& r = *R::LigneVisible(s);
      // The last record and the totals stay together on their page.
      const int k = signatures || (!o_.UnProfesseurParPage && s == n) ? 2 : 1;
      if (Saut(k)) Entete(r);
      // The substitute is already named by the page title, so his total row is left out when he
      // has pages of his own.
      if (o_.UnProfesseurParPage && r.EstTotal) continue;
      lignes_.Ajouter(Rangee(r));
      if (signatures) lignes_.Ajouter();
    }
    if (!o_.UnProfesseurParPage) Totaux();
  }
  // Adds empty rows up to the next multiple of the capacity: 33 rows with 40 a page get 7 more,
  // while 40 rows get none.
  void Completer() {
    const std::uint32_t reste = lignes_.Nombre() % parPage_;
    if (reste != 0) lignes_.AjouterBlancs(parPage_ - reste);
  }

 private:
  // The page check for k lines: true when a new page was opened.
  bool Saut(int k) {
    const std::uint32_t r = lignes_.Nombre() % parPage_;
    // A remainder of 0 means the last page is exactly full, so a new page starts without any blank
    // row being added.
    if (r != 0 && r + static_cast<std::uint32_t>(k) <= parPage_) return false;
    Completer();
    return true;
  }
  // Writes 2 rows in the single table, 4 with one substitute a page, and 5 when signatures are
  // added. Texts are set even for fields the layout leaves out; they have no column index, so
  // Etendue gives them no cell.
  void Entete(const TLigneRecapitulatif& courante) {
    const bool signatures = o_.UnProfesseurParPage && o_.AvecSignature;
    if (o_.UnProfesseurParPage) {
      Ligne t;
      t.GenreLigne = Ligne_Titre;
      Poser(t, C::Date, WinProfesseur::LibelleProfesseur(courante.NumeroRemplacant, 6));
      lignes_.Ajouter(std::move(t));
      // The title's cell reaches one line down in Etendue; this empty row is the room it needs.
      lignes_.Ajouter();
    }
    Ligne g;
    g.GenreLigne = Ligne_Groupes;
    Poser(g, C::Date, Traduire("WinAffRecapitulatifRemplacementRemplacement"));
    Poser(g, C::MatiereRemplacee, Traduire("WinAffRecapitulatifRemplacementCoursRemplaces"));
    Poser(g, C::P1, Traduire("WinAffRecapitulatifRemplacementType"));
    Poser(g, C::SignatureChef, Traduire("FicImpRecapitulatifRemplacementSignatures"));
    lignes_.Ajouter(std::move(g));
    Ligne e;
    e.GenreLigne = Ligne_Entetes;
    Poser(e, C::Professeur, Traduire("WinAffRecapitulatifRemplacementProfesseur"));
    Poser(e, C::Date, Traduire("WinAffRecapitulatifRemplacementDate"));
    Poser(e, C::Matiere, Traduire("WinAffRecapitulatifRemplacementMatiere"));
    Poser(e, C::MatiereRemplacee, Traduire("WinAffRecapitulatifRemplacementMatiere"));
    Poser(e, C::ProfesseurRemplace, Traduire("WinAffRecapitulatifRemplacementProfesseur"));
    Poser(e, C::Classes, Traduire("WinAffRecapitulatifRemplacementClasse"));
    Poser(e, C::Salle, Traduire("FicImpRecapitulatifRemplacementSalle"));
    Poser(e, C::P1, Traduire("WinAffRecapitulatifRemplacementP1"));
    Poser(e, C::P2, Traduire("WinAffRecapitulatifRemplacementP2"));
    Poser(e, C::Etab, Traduire("WinAffRecapitulatifRemplacementEtab"));
    Poser(e, C::Autre, Traduire("WinAffRecapitulatifRemplacementAutre"));
    // When the kinds are not printed, this column is the sole duration on the page, so it is
    // headed as a duration and not as a total.
    Poser(e, C::Total, Traduire(o_.UnProfesseurParPage && !o_.AvecTypeRemplacement
                                    ? "FicImpRecapitulatifRemplacementDuree"
                                    : "WinAffRecapitulatifRemplacementTotal"));
    Poser(e, C::SignatureChef, Traduire("FicImpRecapitulatifRemplacementChefEtablissement"));
    Poser(e, C::SignatureProfesseur, Traduire("FicImpRecapitulatifRemplacementProfesseur"));
    lignes_.Ajouter(std::move(e));
    // Matches the second line that Etendue gives to the column headings with signatures.
    if (signatures) lignes_.Ajouter();
  }
  Ligne Rangee(const TLigneRecapitulatif& r) const {
    Ligne l;
    Poser(l, C::Professeur, WinProfesseur::LibelleProfesseur(r.NumeroRemplacant, 3));
    // A total row carries just the name and the durations, because its name cell is stretched over
    // the label columns.
    if (r.EstTotal) {
      l.GenreLigne = Ligne_TotalProfesseur;
    } else {
      l.GenreLigne = Ligne_Remplacement;
      // Clears the name set above for replacement rows alone; total rows keep theirs in black and
      // white.
      if (noirEtBlanc_) l.Texte(C::Professeur).clear();
      Poser(l, C::Date, WinAffAbsence::TexteDatesAbsence(r.PlaceDebut, r.PlaceFin));
      Poser(l, C::Matiere, std::string(WinMatiere::LibelleMatiere(r.MatiereRemplacement)));
      Poser(l, C::MatiereRemplacee, std::string(WinMatiere::LibelleMatiere(r.MatiereCours)));
      Poser(l, C::ProfesseurRemplace, WinProfesseur::LibelleProfesseur(r.NumeroProfesseurAbsent, 3));
      Poser(l, C::Classes, R::TexteClasses(r));
      if (r.Salle != 0) Poser(l, C::Salle, std::string(WinSalle::NomSalle(r.Salle)));
    }
    Poser(l, C::P1, R::TexteDuree(r.NombreP1, r.EstTotal));
    Poser(l, C::P2, R::TexteDuree(r.NombreP2, r.EstTotal));
    Poser(l, C::Etab, R::TexteDuree(r.NombreEtab, r.EstTotal));
    Poser(l, C::Autre, R::TexteDuree(r.NombreAutre, r.EstTotal));
    Poser(l, C::Total, R::TexteDuree(r.NombreTotal, r.EstTotal));
    return l;
  }
  void Totaux() {
    Ligne l;
    l.GenreLigne = Ligne_Totaux;
    Poser(l, C::Professeur, Traduire("FicAffRecapitulatifRemplacementTotaux"));
    // Same order as Valeurs, which the loop below indexes in step.
    const std::int32_t t[] = {R::TotalP1(), R::TotalP2(), R::TotalEtab(), R::TotalAutre()};
    for (std::size_t i = 0; i < 4; ++i) Poser(l, Valeurs[i], R::TexteDuree(t[i], true));
    // The grand total is summed from the four values, so it agrees with the columns beside it.
    Poser(l, C::Total, R::TexteDuree(t[0] + t[1] + t[2] + t[3], true));
    lignes_.Ajouter(std::move(l));
  }

  Lignes& lignes_;
  const TOptions& o_;
  bool noirEtBlanc_;
  std::uint32_t parPage_;
};

}  // namespace

// The position of a byte is its meaning: DepuisOctets reads the same four in the same order, so a
// new option belongs at the end of both.
std::vector<std::uint8_t> TOptions::Octets() const {
  const auto b = [](bool v) { return static_cast<std::uint8_t>(v ? 1 : 0); };
  return {b(UnProfesseurParPage), b(AvecSignature), b(AvecTypeRemplacement), b(AvecSalle)};
}

TOptions TOptions::DepuisOctets(const std::vector<std::uint8_t>& octets) {
  TOptions o;
  // A byte that is absent keeps the option's default, so a shorter saved list still loads: with
  // two bytes, the kind and the room stay at false. Any non-zero byte counts as true.
  const auto b = [&](std::size_t i, bool d) { return i < octets.size() ? octets[i] != 0 : d; };
  o.UnProfesseurParPage = b(0, o.UnProfesseurParPage);
  o.AvecSignature = b(1, o.AvecSignature);
  o.AvecTypeRemplacement = b(2, o.AvecTypeRemplacement);
  o.AvecSalle = b(3, o.AvecSalle);
  return o;
}

std::vector<TChampRecapitulatif> Colonnes(const TOptions& o) {
  // The single table has a fixed set of 11 columns and ignores the other three options.
  if (!o.UnProfesseurParPage)
    return {C::Professeur, C::Date, C::Matiere, C::MatiereRemplacee, C::ProfesseurRemplace,
            C::Classes,    C::P1,   C::P2,      C::Etab,             C::Autre,
            C::Total};
  // No substitute column here, since the title names him. The layout goes from 6 columns with no
  // option to 13 with all of them.
  std::vector<C> c = {C::Date, C::Matiere, C::MatiereRemplacee, C::ProfesseurRemplace, C::Classes};
  if (o.AvecSalle) c.push_back(C::Salle);
  if (o.AvecTypeRemplacement) c.insert(c.end(), std::begin(Valeurs), std::end(Valeurs));
  c.push_back(C::Total);
  if (o.AvecSignature) {
    c.push_back(C::SignatureChef);
    c.push_back(C::SignatureProfesseur);
  }
  return c;
}

int Poids(TChampRecapitulatif champ) {
  switch (champ) {
    case C::P1:
    case C::P2:
    case C::Etab:
    case C::Autre:
    case C::Total:
      return 60;
    // Zero keeps the date out of the sharing in Largeurs, where it gets its measured width
    // instead.
    case C::Date:
      return 0;
    default:
      return 100;
  }
}

std::string TexteAMesurer(const TOptions& o) {
  return o.UnProfesseurParPage && o.AvecSignature ? "Xde 99h99 à 99h99X" : "X99/99 de 99h99 à 99h99X";
}

// With one substitute a page and no other option the weights are 4 × 100 + 60 = 460. For a
// printable width of 1900 and a date of 290, the remaining 1610 gives 3.5 a unit: 350 for each
// label column and 210 for the total.
std::vector<double> Largeurs(const TOptions& o, double largeurImprimable, double date) {
  const std::vector<C> colonnes = Colonnes(o);
  long double s = 0;
  for (C c : colonnes) s += Poids(c);
  const long double reste = static_cast<long double>(largeurImprimable) - date;
  const double u = s == 0 ? 1.0 : static_cast<double>(reste / s);
  std::vector<double> l;
  for (C c : colonnes) l.push_back(c == C::Date ? date : u * Poids(c));
  return l;
}

int ColonneSeparation(const TOptions& o) {
  const std::vector<C> c = Colonnes(o);
  const int salle = Rang(c, C::Salle);
  return salle != 0 ? salle : Rang(c, C::Classes);
}

// A cell is reported once, from its first column; the columns it covers get no extent, so that
// nothing is drawn over it.
std::optional<TEtendue> Etendue(const TOptions& o, std::uint8_t genre, int colonne) {
  const std::vector<C> c = Colonnes(o);
  if (colonne < 1 || colonne > static_cast<int>(c.size())) return std::nullopt;
  const C champ = c[static_cast<std::size_t>(colonne - 1)];
  const bool signatures = o.UnProfesseurParPage && o.AvecSignature;
  const int separation = ColonneSeparation(o);
  const auto ici = [&](int derniere, int haut = 0, int bas = 0) {
    return std::optional<TEtendue>(TEtendue{colonne, derniere, haut, bas});
  };
  switch (genre) {
    case Ligne_Titre:
      // The title stops at the total and does not run over the signature columns.
      if (champ == C::Date) return ici(Rang(c, C::Total), 0, 1);
      return std::nullopt;
    case Ligne_Groupes:
      if (champ == C::Date) return ici(Rang(c, C::Matiere));
      if (champ == C::MatiereRemplacee) return ici(separation);
      // These two headings are reached only when their columns are in the layout, and Colonnes
      // adds each group whole, so the end column exists too.
      if (champ == C::P1) return ici(Rang(c, C::Autre));
      if (champ == C::SignatureChef) return ici(Rang(c, C::SignatureProfesseur));
      return std::nullopt;
    case Ligne_Entetes:
      // The substitute and total columns have no group heading above them, so their heading cell
      // also takes the line above.
      return ici(colonne, champ == C::Professeur || champ == C::Total ? -1 : 0, signatures ? 1 : 0);
    case Ligne_TotalProfesseur:
    case Ligne_Totaux:
      // The label runs up to the separation column; beyond it, each duration has its own cell.
      if (champ == C::Professeur) return ici(separation);
      if (colonne > separation) return ici(colonne);
      return std::nullopt;
    case Ligne_Remplacement:
      return ici(colonne, 0, signatures ? 1 : 0);
    default:
      return std::nullopt;
  }
}

// The blank is kept on both sides of the cut: "12/03 de 8h00" gives "12/03 " and " de 8h00".
// Without a blank the second line is empty.
std::pair<std::string, std::string> CouperDate(const std::string& date) {
  const std::size_t blanc = date.find(' ');
  if (blanc == std::string::npos) return {date, {}};
  return {date.substr(0, blanc + 1), date.substr(blanc)};
}

// Cuts after the blank nearest the middle: "aa bb cc dd" has its middle at 5, candidates at 3 and
// 6, and becomes "aa bb " and "cc dd". The halves are counted in bytes, but the cut itself falls
// just after a blank.
std::pair<std::string, std::string> CouperEntete(const std::string& entete) {
  if (entete.find(' ') == std::string::npos) return {entete, {}};
  const std::size_t h = entete.size() / 2;
  const std::string premiere = entete.substr(0, h), seconde = entete.substr(h);
  const std::size_t trouve = seconde.find(' ');
  const std::size_t b2 = trouve == std::string::npos ? 0 : trouve + 1;
  const std::size_t dernier = premiere.rfind(' ');
  const std::size_t b1 = dernier == std::string::npos ? 0 : dernier + 1;
  // h - b1 is the distance back to the earlier cut and b2 the distance on to the later one; on a
  // tie the later one wins.
  const std::size_t p = b2 != 0 && h - b1 >= b2 ? h + b2 : b1;
  return {entete.substr(0, p), entete.substr(p)};
}

void Remplir(TLignesImpRecapitulatifRemplacement& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, std::uint8_t niveau, bool noirEtBlanc) {
  TRemplissage remplissage(lignes, options, noirEtBlanc);
  if (!options.UnProfesseurParPage) {
    R::ConstruireRecapitulatif(professeurs, niveau, true);
    remplissage.Resume();
    return;
  }
  for (std::uint32_t p : professeurs) {
    // The summary is rebuilt for one teacher at a time, at level 2 whatever niveau says, since
    // these pages list the replacements themselves.
    R::ConstruireRecapitulatif({p}, 2, true);
    if (R::NombreLignesVisibles() == 0) continue;
    remplissage.Resume();
    // Resume writes its first heading without a page check, so the store must stand at a page
    // boundary before the next teacher.
    remplissage.Completer();
  }
}

// Reads the absence display's dates at the time of the call, giving for example "du 02/09/24 au
// 04/07/25".
std::string TitrePeriode() {
  return Traduire("WinConstDu") + " " + FormatDateTime("dd/mm/yy", WinAbsen::DateDebutAbsences) + " " +
         Traduire("WinConstAu") + " " + FormatDateTime("dd/mm/yy", WinAbsen::DateFinAbsences);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpRecapitulatifRemplacement
}  // namespace zem
