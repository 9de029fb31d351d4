/*
 * Builds the print lines of the formations' services from the rows of WinDetailMEF, then shares
 * the page width among the columns. Those rows are state shared with the display: ConstruireLignes
 * rebuilds them for each formation, or once for the whole list, and restores the displayed ones at
 * the end. In between, TConstruction turns each row into a line and compares rows treated with
 * rows expected to decide whether a full page needs new headings. It also records the text lengths
 * that Largeurs uses, so the lines come first.
 */
#include "forecast/impressions/WinImpStructureMEFServices.h"

#include <algorithm>
#include <cmath>

#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Xi.h"
#include "ui/lists/WinColon.h"

namespace zem::WinImpStructureMEFServices {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;
namespace D = WinDetailMEF;

const Traduction::TTexte TextesImpStructureMEFServices[] = {
    {"FicImpStructureMEFServicesSuite", "(suite)"},
    {"FicImpPreparationServiceClasseActif", "Actif"},
    {"FicImpPreparationServiceClasseInactif", "Inactif"},
};

// The state of one building: the page rule and what the columns need.
struct TConstruction {
  // The fields are initialised by position in ConstruireLignes: a field added or moved here must
  // be matched there.
  const TOptions& Options;
  const TJeuxCouleurs& Jeu;
  bool NoirEtBlanc;
  // Set 1 in black and white, otherwise the same as Jeu. It shades the cells, while group titles
  // keep taking their fill from Jeu.
  TJeuxCouleurs JeuImpression;
  TLignesServicesMEF& Lignes;
  TLongueurs& Longueurs;
  std::string TitreGroupe;
  // The formation of a list of its own (0 in the list of all).
  std::uint32_t MEF = 0;
  bool AvecTitre = false;
  std::string Titre, DetailTitre;
  // Rows the current list will print, and rows printed so far. Both count group titles and
  // services, but not the repeated titles or headings.
  std::uint32_t Attendues = 0, Traitees = 0;

  // Lines left on the current page, 0 when it is exactly full: with 40 a page, 95 lines leave 40 -
  // 15 = 25.
  std::uint32_t Reste() const {
    const auto l = static_cast<std::uint32_t>(Lignes.LignesParPage());
    return Lignes.Nombre() % l == 0 ? 0 : l - Lignes.Nombre() % l;
  }
  // Also true while no line has been added, as 0 is a multiple of the page length.
  bool FinDePage() const {
    return Lignes.Nombre() % static_cast<std::uint32_t>(Lignes.LignesParPage()) == 0;
  }

  // Takes four lines with a title (title, blank, two rows of column titles) and two without. The
  // page rules in Ajouter and ConstruireLignes rely on these counts.
  void Entete(bool suite) {
    if (AvecTitre) {
      TLigneServiceMEF t;
      t.Genre = 2;
      t.Titre = Coupe(suite ? Titre + "  " + Traduire("FicImpStructureMEFServicesSuite") : Titre, 100);
      t.DetailTitre = Coupe(DetailTitre, 100);
      Lignes.Ajouter(std::move(t));
      Lignes.Ajouter();
    }
    // The upper row names the single columns and the two blocks, source and establishment; the
    // lower row names the columns inside those blocks.
    TLigneServiceMEF h0;
    h0.Genre = 0;
    h0.Matiere = Coupe(Traduire("FicDetailMefPrvMatiere"), 55);
    h0.Discipline = Coupe(Traduire("FicDetailMefPrvDisciplineMatiere"), 55);
    h0.Effectif = Coupe(Traduire("FicDetailMefPrvEffectif"), 15);
    h0.Ponderation = Coupe(Traduire("FicDetailMefPrvPonderation"), 15);
    h0.Modalite = Coupe(Traduire("FicDetailMefPrvME"), 15);
    h0.TitreSource = Coupe(NomSourceStructure(), 15);
    h0.TitreEtablissement = Coupe(Traduire("FicDetailMefPrvETABLISSEMENT"), 15);
    h0.Fonds.fill(Argent);
    Lignes.Ajouter(std::move(h0));
    TLigneServiceMEF h1;
    h1.Genre = 1;
    h1.ClasseSource = Coupe(Traduire("FicDetailMefPrvClas"), 15);
    h1.MinMaxSource = Coupe(Traduire("FicDetailMefPrvMnMx"), 15);
    h1.DedoubleeSource = Coupe(Traduire("FicDetailMefPrvDdb"), 15);
    h1.DureeClasse = Coupe(Traduire("FicDetailMefPrvClas"), 15);
    h1.DureeDedoublee = Coupe(Traduire("FicDetailMefPrvDdb"), 15);
    h1.DureeReduite = Coupe(Traduire("FicDetailMEFRed"), 15);
    h1.EffectifParGroupe = Coupe(Traduire("FicDetailMEFElRed"), 15);
    h1.DureeEleve = Coupe(Traduire("FicDetailMefEleveCourt"), 15);
    h1.Fonds.fill(Argent);
    Lignes.Ajouter(std::move(h1));
  }

  TLigneServiceMEF TitreDeGroupe(const std::string& texte) const {
    TLigneServiceMEF g;
    g.Genre = 4;
    g.Matiere = Coupe(texte, 55);
    g.Gras = true;
    g.CouleurTexte = Blanc;
    g.Fonds.fill(Jeu.Couleurs[6]);
    return g;
  }

  // The headcount of the formation a row stands for (none for a shared row).
  std::int32_t EffectifDeLaFormation(const TLigneDetailMEF& r) const {
    // In a list for one formation MEF is known. In the list of all, the row gives a rank in the
    // code index, which has to be turned into a number first. The result is -1 for a shared row, a
    // null handle or a formation that does not exist, and the caller then compares nothing.
    std::uint32_t mef = MEF;
    if (mef == 0) {
      void* h = WinMEF::Unite().Handle();
      if (!h || r.RangMEF == 0) return -1;
      mef = Xi::NumeroAuRang(h, r.RangMEF, WinMEF::IndexCodes);
    }
    return WinMEF::Unite().Existe(mef) ? WinMEF::Unite().Valeur(mef, &TMEF::EffectifMEF) : -1;
  }

  void Ajouter(const TLigneDetailMEF& r) {
    if (r.Desactivee && !Options.AvecServicesDesactives) return;
    const bool service = r.Matiere != 0;
    // Two lines on the page means that the column titles of a list without title have just been
    // printed at its top. A service coming next has its group's name repeated above it; a group
    // row brings its own.
    if (Lignes.Nombre() % static_cast<std::uint32_t>(Lignes.LignesParPage()) == 2 &&
        !Options.UnMEFParPage && service)
      Lignes.Ajouter(TitreDeGroupe(TitreGroupe + "   (suite)"));
    // A row without subject is a group title, and its name is kept for the repeats.
    if (!service) {
      TitreGroupe = r.Nom.str();
      Lignes.Ajouter(TitreDeGroupe(TitreGroupe));
    } else {
      Lignes.Ajouter(LigneService(r));
    }
    ++Traitees;
    // Headings are repeated only if a row is still to come, so a list whose last row fills the
    // page does not open another. This holds as long as Nombre filters rows in the same way as the
    // first test of this method.
    if (FinDePage() && Traitees < Attendues) Entete(true);
  }

  TLigneServiceMEF LigneService(const TLigneDetailMEF& r) {
    TLigneServiceMEF l;
    l.Genre = 3;
    l.Actif = !r.Desactivee;
    l.SousService = r.EstSousService;
    l.AvecSousServices = r.ADesSousServices;
    l.Matiere = Coupe(D::Texte(r, D::ColMatiere), 55);
    l.Discipline = Coupe(D::Texte(r, D::ColDiscipline), 55);
    l.ClasseSource = Coupe(D::Texte(r, D::ColDureeClasseGEP), 15);
    // Sub-services are left out of the widths. This comes before the early return below so that
    // services having sub-services are measured.
    if (!r.EstSousService) {
      Longueurs.Matiere = std::max(Longueurs.Matiere, l.Matiere.size());
      Longueurs.Discipline = std::max(Longueurs.Discipline, l.Discipline.size());
    }
    // A service with sub-services prints its subject, discipline and source class hours; the other
    // cells stay empty and the fills keep their defaults.
    if (r.ADesSousServices) return l;
    l.Effectif = Coupe(D::Texte(r, D::ColEffectif), 15);
    l.Ponderation = Coupe(D::Texte(r, D::ColPonderation), 15);
    l.Modalite = Coupe(D::Texte(r, D::ColModalite), 15);
    l.MinMaxSource = Coupe(D::Texte(r, D::ColDureesMinMax), 15);
    l.DedoubleeSource = Coupe(D::Texte(r, D::ColDureeDedoubleeGEP), 15);
    l.DureeClasse = Coupe(D::Texte(r, D::ColDureeClasseEtab), 15);
    l.DureeDedoublee = Coupe(D::Texte(r, D::ColDureeDedoubleeEtab), 15);
    l.DureeReduite = Coupe(D::Texte(r, D::ColDureeReduiteEtab), 15);
    l.EffectifParGroupe = Coupe(D::Texte(r, D::ColEffectifParGroupe), 15);
    l.DureeEleve = Coupe(D::Texte(r, D::ColDureeEleve), 15);
    const TCouleur ombre = JeuImpression.Couleurs[1];
    // In the list of all, rank 0 marks a row shared by several formations: there is no single head
    // count to compare it with.
    const bool commune = MEF == 0 && r.RangMEF == 0;
    if (commune) {
      l.Fonds[4] = ombre;
    } else {
      const std::int32_t effectif = EffectifDeLaFormation(r);
      // A service with 30 pupils in a formation of 28 prints in red. A head count of -1 means
      // unknown and leaves the colour alone.
      if (effectif >= 0 && effectif < r.Effectif) l.CouleurTexte = Rouge;
    }
    if (r.EffectifParGroupe == D::EffectifsDifferents) l.CouleurEffectifParGroupe = Rouge;
    if (r.EstSousService) {
      l.Italique = true;
      // A sub-service has its fourth cell shaded whether active or not; the first three tell the
      // two states apart.
      for (std::size_t f = 0; f < 3; ++f) l.Fonds[f] = r.Desactivee ? ombre : Blanc;
      l.Fonds[3] = ombre;
    } else if (!r.Desactivee) {
      for (std::size_t f = 0; f < 4; ++f) l.Fonds[f] = Blanc;
    } else {
      // In black and white the active column's mark is a word: its cell
      // shaded too tells the switched-off line.
      for (std::size_t f = NoirEtBlanc ? 0 : 1; f < 5; ++f) l.Fonds[f] = ombre;
    }
    return l;
  }

  // The display's rows as they stand, in its order.
  void AjouterLignes() {
    // Rows are numbered from 1, and a null one is skipped here as it is in Nombre.
    for (std::size_t r = 1; r <= D::NombreLignes(); ++r)
      if (const TLigneDetailMEF* x = D::Ligne(r)) Ajouter(*x);
  }
  std::uint32_t Nombre(bool avecDesactives) const {
    std::uint32_t n = 0;
    for (std::size_t r = 1; r <= D::NombreLignes(); ++r)
      if (const TLigneDetailMEF* x = D::Ligne(r); x && (avecDesactives || !x->Desactivee)) ++n;
    return n;
  }
};

// Gives an empty text for a name it does not know. The names must match those of CleColonne, or a
// label would print without its value.
std::string ValeurColonne(const TMEF& m, const std::string& colonne) {
  if (colonne == "ColEffectifMEF") return IntToStr(m.EffectifMEF);
  if (colonne == "ColNiveauMEF") return WinNiveau::LibelleNiveau(m.Niveau);
  if (colonne == "ColEffectifMEFParClasse")
    return m.EffectifParClasse == 0 ? std::string("-") : IntToStr(m.EffectifParClasse);
  if (colonne == "ColCode2MEF") return m.Code2.str();
  return {};
}

// Null for other names, the two compulsory columns included: DetailTitreMEF skips them, having
// already written the code itself.
const char* CleColonne(const std::string& colonne) {
  if (colonne == "ColEffectifMEF") return "WinColonEffectifMEFCourt";
  if (colonne == "ColNiveauMEF") return "WinColonNiveauMEFCourt";
  if (colonne == "ColEffectifMEFParClasse") return "WinColonEffectifMEFParClasseCourt";
  if (colonne == "ColCode2MEF") return "WinColonCode2MEFCourt";
  return nullptr;
}

}  // namespace

TOptions TOptions::DepuisOctets(const std::vector<std::uint8_t>& o) {
  const auto lu = [&o](std::size_t i) { return (i < o.size() ? o[i] : Defauts[i]) == 1; };
  TOptions t;
  t.UnMEFParPage = lu(0);
  t.AvecHeuresGEP = lu(1);
  t.AvecServicesDesactives = lu(2);
  t.AvecPonderation = lu(3);
  t.AvecModalite = lu(4);
  t.UneListeParMEF = lu(5);
  // One formation per page has no meaning in a single list, so it is cleared here and Octets
  // writes it as 0: {1, 1, 1, 1, 1, 0} is read with UnMEFParPage false.
  if (!t.UneListeParMEF) t.UnMEFParPage = false;
  return t;
}

std::vector<std::uint8_t> TOptions::Octets() const {
  const auto b = [](bool v) { return static_cast<std::uint8_t>(v ? 1 : 0); };
  // Same order as DepuisOctets reads; changing one without the other would mix up the options.
  return {b(UnMEFParPage && UneListeParMEF), b(AvecHeuresGEP), b(AvecServicesDesactives),
          b(AvecPonderation), b(AvecModalite), b(UneListeParMEF)};
}

std::string NomSourceStructure() { return "GEP"; }

bool EstColonneTitreObligatoire(std::string_view nom) { return nom == "ColLibelleMEF" || nom == "ColCode1MEF"; }

bool EstColonneTitre(std::string_view nom) {
  return EstColonneTitreObligatoire(nom) || nom == "ColEffectifMEF" || nom == "ColNiveauMEF" ||
         nom == "ColEffectifMEFParClasse" || nom == "ColCode2MEF";
}

std::vector<std::string> ColonnesTitreImprimees() {
  // The formations print's kind in the data work group; printed: bit 2.
  constexpr std::uint8_t Groupe = GroupeColonnesTitre, Genre = GenreColonnesTitre, Imprimee = 2;
  std::vector<std::string> v;
  const TTableColonnes* t = WinColon::Table();
  if (!t) return v;
  // Follows the columns' rank, so the title shows them in the user's order. Options is a set of
  // bits: 6 contains bit 2 and is kept, 5 does not and is dropped.
  for (const std::uint32_t n : t->ParRang(Groupe, Genre))
    if (const TColonneListe* c = t->Article(n); c && (c->Options & Imprimee) != 0 && EstColonneTitre(c->Nom.str()))
      v.push_back(c->Nom.str());
  return v;
}

std::string TitreMEF(std::uint32_t mef) {
  return WinMEF::Unite().Existe(mef) ? WinMEF::Unite().Valeur(mef, &TMEF::LibelleLong)
                                     : std::string();
}

std::string DetailTitreMEF(std::uint32_t mef, const std::vector<std::string>& colonnes) {
  if (!WinMEF::Unite().Existe(mef)) return {};
  // The existence test above is what allows Si's result to be dereferenced. The formation is
  // copied, so the text is built from a stable value.
  const TMEF m = *WinMEF::Unite().Vue().Si(mef);
  std::string t = Traduire("WinColonCode1MEFCourt");
  t += " : ";
  t += m.Code.str();
  for (const std::string& c : colonnes) {
    const char* cle = CleColonne(c);
    if (!cle) continue;
    t += " - ";
    t += Traduire(cle);
    t += " : ";
    t += ValeurColonne(m, c);
  }
  return t;
}

bool ConstruireLignes(const std::vector<std::uint32_t>& mefs, const TOptions& options,
                      const std::vector<std::string>& colonnesTitre, const TJeuxCouleurs& jeu,
                      bool noirEtBlanc, TLignesServicesMEF& lignes, TLongueurs& longueurs) {
  // Refused before the display's rows are touched, so there is nothing to restore on this path.
  if (lignes.LignesParPage() < static_cast<int>(LignesMinimum)) return false;
  longueurs = {};
  TConstruction c{options, jeu, noirEtBlanc, noirEtBlanc ? XeConstantes::JeuCouleurs(1) : jeu,
                  lignes, longueurs, {}, 0, false, {}, {}, 0, 0};
  if (options.UneListeParMEF) {
    for (const std::uint32_t mef : mefs) {
      if (!WinMEF::Unite().Existe(mef)) continue;
      // Replaces the shared rows; the count taken below is valid only after this call.
      D::Construire({mef});
      c.MEF = mef;
      // Forgets the previous formation's group, which must not be carried into this list.
      c.TitreGroupe.clear();
      c.Attendues = c.Nombre(options.AvecServicesDesactives);
      c.Traitees = 0;
      // With deactivated services hidden, a formation left without rows prints nothing, not even
      // its title.
      if (!options.AvecServicesDesactives && c.Attendues == 0) continue;
      // The heading takes four lines, so four or fewer left would separate it from its first row.
      if (lignes.Nombre() > 1 && !options.UnMEFParPage && c.Reste() <= 4) lignes.CompleterPage();
      c.AvecTitre = true;
      c.Titre = TitreMEF(mef);
      c.DetailTitre = DetailTitreMEF(mef, colonnesTitre);
      c.Entete(false);
      c.AjouterLignes();
      // The page is already full: a blank line would land at the top of the next one.
      if (c.FinDePage()) continue;
      if (options.UnMEFParPage)
        lignes.CompleterPage();
      else
        lignes.Ajouter();
    }
  } else {
    D::Construire(mefs);
    c.MEF = 0;
    // A single formation gets its title here too, but MEF stays 0, so head counts are still looked
    // up through the row's rank.
    c.AvecTitre = mefs.size() == 1;
    if (c.AvecTitre) {
      c.Titre = TitreMEF(mefs.front());
      c.DetailTitre = DetailTitreMEF(mefs.front(), colonnesTitre);
    }
    c.Attendues = c.Nombre(options.AvecServicesDesactives);
    if (options.AvecServicesDesactives || c.Attendues > 0) {
      c.Entete(false);
      c.AjouterLignes();
    }
  }
  // The display's own rows again.
  const std::vector<std::uint32_t>& affiches = WinPrevisionnel::MEFsAffiches();
  // With no formation on display the rows are released rather than rebuilt from an empty list.
  if (affiches.empty())
    D::Liberer();
  else
    D::Construire(affiches);
  return true;
}

std::vector<TLargeurColonne> Largeurs(double W, double chiffre, double lettre,
                                      const TOptions& o, bool noirEtBlanc,
                                      const TLongueurs& longueurs) {
  const double w = std::max(chiffre, 1.0), V = std::max(lettre, 1.0);
  const int pond = o.AvecPonderation ? 1 : 0, mode = o.AvecModalite ? 1 : 0;
  // B counts the columns of width H: the five establishment columns, the weighting, and two of the
  // three source columns. G stands for the third, minimum and maximum, which has the wider L.
  const int B = 5 + pond + (o.AvecHeuresGEP ? 2 : 0), G = o.AvecHeuresGEP ? 1 : 0;
  double H = std::floor(6 * w), P = std::floor(5 * w), L = std::floor(11 * w), M = std::floor(2.5 * V);
  double S = std::floor(0.58 * V * static_cast<double>(longueurs.Matiere));
  double Dd = std::floor(0.58 * V * static_cast<double>(longueurs.Discipline));
  double A = noirEtBlanc ? std::floor(7 * 0.58 * V) : std::floor(1.7 * V);
  const double E = B * H + G * L + P + mode * M + A + S + Dd;
  if (W >= E) {
    const double surplus = W - E;
    if (surplus > 0) {
      // Two thirds of the surplus go to the subject: 100 gives 33 to the discipline and 66 to the
      // subject, the truncation keeping the total within W.
      Dd += std::trunc(surplus / 3);
      S += std::trunc(2 * surplus / 3);
    }
  } else {
    const int n = (o.AvecHeuresGEP ? 12 : 9) + pond + mode;
    // For W = 1400, w = 20 and all options, n = 14 and H = min(120, 100) = 100; L is 200, and P, M
    // and, in colour, A are 66. R = 1400 - 800 - 200 - 198 = 202, split into 67 for the discipline
    // and 135 for the subject.
    H = std::min(std::floor(6 * w), std::floor(W / n));
    P = M = std::trunc(H / 1.5);
    L = 2 * H;
    A = noirEtBlanc ? H : P;
    // A page too narrow even for the figures leaves the texts no room
    // rather than a negative width.
    const double R = std::max(0.0, W - B * H - G * L - P - mode * M - A);
    Dd = std::trunc(R / 3);
    S = std::trunc(R - Dd);
  }
  using C = TColonne;
  std::vector<TLargeurColonne> v = {{C::Actif, A}, {C::Matiere, S}, {C::Discipline, Dd}, {C::Effectif, P}};
  if (pond) v.push_back({C::Ponderation, H});
  if (mode) v.push_back({C::Modalite, M});
  // Must depend on the same option as B and G above, or the widths would no longer add up to the
  // page.
  if (o.AvecHeuresGEP) {
    v.push_back({C::ClasseSource, H});
    v.push_back({C::MinMaxSource, L});
    v.push_back({C::DedoubleeSource, H});
  }
  for (const C c : {C::DureeClasse, C::DureeDedoublee, C::DureeReduite, C::EffectifParGroupe, C::DureeEleve})
    v.push_back({c, H});
  return v;
}

// Returns a reference into the line, valid while the line exists; the static empty string lets the
// default case do the same.
const std::string& Texte(const TLigneServiceMEF& l, TColonne c) {
  switch (c) {
    case TColonne::Matiere: return l.Matiere;
    case TColonne::Discipline: return l.Discipline;
    case TColonne::Effectif: return l.Effectif;
    case TColonne::Ponderation: return l.Ponderation;
    case TColonne::Modalite: return l.Modalite;
    case TColonne::ClasseSource: return l.ClasseSource;
    case TColonne::MinMaxSource: return l.MinMaxSource;
    case TColonne::DedoubleeSource: return l.DedoubleeSource;
    case TColonne::DureeClasse: return l.DureeClasse;
    case TColonne::DureeDedoublee: return l.DureeDedoublee;
    case TColonne::DureeReduite: return l.DureeReduite;
    case TColonne::EffectifParGroupe: return l.EffectifParGroupe;
    case TColonne::DureeEleve: return l.DureeEleve;
    default: {
      static const std::string aucun;  // the active column has no text
      return aucun;
    }
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesImpStructureMEFServices); }

}  // namespace zem::WinImpStructureMEFServices
