/*
 * Turns the visible rows of the services display into styled print lines, and converts the print
 * options to and from bytes and columns. ConstruireLignesClasses and ConstruireLignesProfesseurs
 * walk the ranks from 1, have LigneClasse or LigneProfesseur fill a line for the row, and append
 * it through Ajouter, which marks page tops. FinirBlocEtCompleter closes a block and pads its
 * page, so that the next line opens a new one. Cell numbers tie the parts together: a builder
 * writes text c, and ColonnesClasses or ColonnesProfesseurs give the same c a width.
 */
#include "features/services/impressions/WinImpService.h"

#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "framework/Traduction.h"

namespace zem::WinImpService {

namespace {

namespace S = WinServi;
namespace A = WinAffService;
using Traduction::Traduire;

const Traduction::TTexte TextesImpService[] = {
    {"FicImpServiceProfesseurTotal", "Total"},
};

using LignesImpression::Coupe;

TCouleur Couleur(const TJeuxCouleurs& jeu, int i) {
  return i >= 0 && i < 7 ? jeu.Couleurs[static_cast<std::size_t>(i)] : Blanc;
}

// The line added, numbered, marked when it begins a page.
void Ajouter(TLignesService& lignes, TLigneService ligne, bool marquerHaut = true) {
  // A TLigneService starts out blank, so a line that carries text must lose the flag or it would
  // draw nothing.
  ligne.Blanc = false;
  lignes.Ajouter(std::move(ligne));
  if (marquerHaut && lignes.DebutDePage(lignes.Nombre())) lignes.Derniere().HautDePage = true;
}

void FinirBlocEtCompleter(TLignesService& lignes) {
  if (lignes.Vide()) return;
  // The mark goes on before the padding, while the last line is still a real one and not a filler.
  // An empty list is left alone, so the first block does not follow an empty page.
  lignes.Derniere().FinDeBloc = true;
  lignes.CompleterPage();
}

// The zero ids of the row decide its kind: no subject and no course is a class or a part, a
// subject without a course is 3, a row with a course is 4.
TLigneService LigneClasse(std::uint32_t n, const TJeuxCouleurs& jeu) {
  const S::TLigneService& r = S::Ligne(n);
  TLigneService l;
  l.Blanc = false;
  if (r.Matiere == 0 && r.Cours == 0) {
    // A zero resource number is ruled out before the table is indexed; such a row falls to kind 2.
    const bool classe = r.Ressource != 0 && S::Ressources()[r.Ressource].Genre == S::NomClasse;
    l.Genre = classe ? 1 : 2;
    l.Cellules(1, 9, Couleur(jeu, 4), Noir, true);
  } else if (r.Cours == 0) {
    l.Genre = 3;
    // The shading starts at cell 3, so cells 1 and 2 keep the white given by the constructor.
    l.Cellules(3, 9, Couleur(jeu, 2), Noir, true);
  } else {
    l.Genre = 4;
    l.Cellules(1, 9, Blanc, Noir, false, A::StyleLigne(n).Italique);
  }
  l.Texte(1) = Coupe(A::TexteRessource(n), 50);
  l.Texte(2) = Coupe(A::TextePartie(n), 50);
  l.Texte(3) = Coupe(A::TexteMatiere(n), 50);
  l.Texte(4) = Coupe(A::TexteRessourcesDuService(n), 50);
  l.Texte(5) = Coupe(A::TexteModalite(n), 20);
  l.Texte(6) = Coupe(A::TexteCoursAvec(n), 20);
  l.Texte(7) = Coupe(A::TexteAlternance(n), 20);
  l.Texte(8) = Coupe(A::TexteDureeEnseignee(n), 20);
  l.Texte(9) = Coupe(A::TexteDureePonderee(n), 20);
  l.CoEnseignement = r.Cours != 0 && A::EstCoEnseignement(n);
  return l;
}

// The tests go from the outer level inwards, and the first zero among resource, subject and course
// gives the kind: resource 12 with subject 0 is a teacher's line (2), resource 12 with subject 5
// and course 0 is a subject line (3).
TLigneService LigneProfesseur(std::uint32_t n, const TJeuxCouleurs& jeu) {
  const S::TLigneService& r = S::Ligne(n);
  TLigneService l;
  l.Blanc = false;
  if (r.Ressource == 0) {
    l.Genre = 1;
    l.Cellules(1, NombreCellules, Couleur(jeu, 5), Blanc, true);
  } else if (r.Matiere == 0) {
    l.Genre = 2;
    l.Cellules(2, NombreCellules, Couleur(jeu, 4), Noir, true);
  } else if (r.Cours == 0) {
    l.Genre = 3;
    l.Cellules(3, NombreCellules, Couleur(jeu, 2), Noir, true);
  } else {
    l.Genre = 4;
    l.Cellules(1, NombreCellules, Blanc, Noir, false, A::StyleLigne(n).Italique);
  }
  l.Texte(1) = Coupe(A::TexteDiscipline(n), 50);
  l.Texte(2) = Coupe(A::TexteRessource(n), 50);
  l.Texte(3) = Coupe(A::TexteMatiere(n), 50);
  l.Texte(4) = Coupe(A::TexteRessourcesDuService(n), 50);
  l.Texte(5) = Coupe(A::TexteModalite(n), 20);
  l.Texte(6) = Coupe(A::TexteAlternance(n), 20);
  l.Texte(7) = Coupe(A::TexteApport(n), 20);
  l.Texte(8) = Coupe(A::TexteDureeEnseignee(n), 20);
  l.Texte(9) = Coupe(A::TexteEcartOuPonderation(n), 20);
  l.Texte(10) = Coupe(A::TexteDureePonderee(n), 20);
  l.Texte(11) = Coupe(A::TexteAHE(n), 20);
  l.Texte(12) = Coupe(A::TexteHeuresSupp(n), 20);
  l.Texte(13) = Coupe(A::TexteBesoinsReels(n), 20);
  l.Texte(14) = Coupe(A::TexteBesoinsTRMD(n), 20);
  l.CoEnseignement = r.Cours != 0 && A::EstCoEnseignement(n);
  return l;
}

// The totals use the same cells, 7 to 14, as the rows built by LigneProfesseur, so each falls
// under its own column whichever columns the options keep.
TLigneService LigneTotaux(bool noirEtBlanc, const TJeuxCouleurs& jeu) {
  TLigneService l;
  l.Blanc = false;
  l.Genre = 1;
  l.Cellules(1, 6, Argent, Noir, false);
  l.Cellules(7, NombreCellules, Couleur(jeu, 5), Blanc, true);
  if (noirEtBlanc) l.Texte(1) = Traduire("FicImpServiceProfesseurTotal");
  l.Texte(7) = Coupe(A::TexteTotalApports(), 20);
  l.Texte(8) = Coupe(A::TexteTotalDureesEnseignees(), 20);
  l.Texte(9) = Coupe(A::TexteTotalEcarts(), 20);
  l.Texte(10) = Coupe(A::TexteTotalDureesPonderees(), 20);
  l.Texte(11) = Coupe(A::TexteTotalAHE(), 20);
  l.Texte(12) = Coupe(A::TexteTotalHeuresSupp(), 20);
  l.Texte(13) = Coupe(A::TexteTotalBesoinsReels(), 20);
  if (A::AvecBesoinsTRMD) l.Texte(14) = Coupe(A::TexteTotalBesoinsTRMD(), 20);
  return l;
}

template <std::size_t N>
std::array<std::uint8_t, N> VersOctets(const std::array<bool, N>& b) {
  std::array<std::uint8_t, N> o{};
  for (std::size_t i = 0; i < N; ++i) o[i] = b[i] ? 1 : 0;
  return o;
}

}  // namespace

void TLigneService::Cellules(int premiere, int derniere, TCouleur fond, TCouleur police, bool gras,
                             bool italique) {
  // Both bounds are included and count from 1: cells 3 to 9 fill slots 2 to 8. The caller keeps
  // them within 1 and NombreCellules.
  for (int c = premiere; c <= derniere; ++c) {
    const auto i = static_cast<std::size_t>(c - 1);
    Fonds[i] = fond;
    Polices[i] = police;
    Gras[i] = gras;
    Italiques[i] = italique;
  }
}

// The position of each option is its place in the stored bytes, and DeOctets reads the same order.
// Both must change together, or settings already saved would be read into the wrong options.
std::array<std::uint8_t, 6> TOptionsClasses::Octets() const {
  return VersOctets<6>({UnePageParClasse, DureePonderee, DureeEnseignee, CoursAvec, Alternance,
                        Modalite});
}

TOptionsClasses TOptionsClasses::DeOctets(const std::array<std::uint8_t, 6>& o) {
  TOptionsClasses r;
  r.UnePageParClasse = o[0] != 0;
  r.DureePonderee = o[1] != 0;
  r.DureeEnseignee = o[2] != 0;
  r.CoursAvec = o[3] != 0;
  r.Alternance = o[4] != 0;
  r.Modalite = o[5] != 0;
  return r;
}

std::array<std::uint8_t, 11> TOptionsProfesseurs::Octets() const {
  return VersOctets<11>({UnePageParDiscipline, UnePageParProfesseur, Besoins, HeuresSupp, AHE,
                         DureePonderee, Ponderation, DureeEnseignee, Apport, Alternance, Modalite});
}

// Any nonzero byte counts as on. When bytes 0 and 1 are both set, the page per discipline wins and
// the page per teacher is dropped.
TOptionsProfesseurs TOptionsProfesseurs::DeOctets(const std::array<std::uint8_t, 11>& o) {
  TOptionsProfesseurs r;
  r.UnePageParDiscipline = o[0] != 0;
  // The two per-page options are never both on.
  r.UnePageParProfesseur = o[1] != 0 && !r.UnePageParDiscipline;
  r.Besoins = o[2] != 0;
  r.HeuresSupp = o[3] != 0;
  r.AHE = o[4] != 0;
  r.DureePonderee = o[5] != 0;
  r.Ponderation = o[6] != 0;
  r.DureeEnseignee = o[7] != 0;
  r.Apport = o[8] != 0;
  r.Alternance = o[9] != 0;
  r.Modalite = o[10] != 0;
  return r;
}

bool ConstruireLignesClasses(const TOptionsClasses& options, const TJeuxCouleurs& jeu,
                             TLignesService& lignes) {
  // Refused before anything is added, since a page without room for a line could not be padded.
  if (lignes.LignesParPage() <= 0) return false;
  const std::uint32_t n = S::NombreLignesVisibles();
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t ligne = S::LigneAuRang(i);
    if (ligne == 0) continue;
    const S::TLigneService& r = S::Ligne(ligne);
    const bool ligneClasse = r.Matiere == 0 && r.Cours == 0 && r.Ressource != 0 &&
                             S::Ressources()[r.Ressource].Genre == S::NomClasse;
    // A break is made only before a class row; part, subject and course rows stay on the page of
    // the class above them.
    if (options.UnePageParClasse && ligneClasse && i > 1) FinirBlocEtCompleter(lignes);
    Ajouter(lignes, LigneClasse(ligne, jeu));
  }
  if (!lignes.Vide()) lignes.Derniere().FinDeBloc = true;
  return true;
}

std::vector<TColonne> ColonnesClasses(const TOptionsClasses& o) {
  std::vector<TColonne> c = {{1, 200}, {2, 200}, {3, 200}, {4, 200}};
  if (o.Modalite) c.push_back({5, 100});
  if (o.CoursAvec) c.push_back({6, 200});
  if (o.Alternance) c.push_back({7, 150});
  if (o.DureeEnseignee) c.push_back({8, 150});
  if (o.DureePonderee) c.push_back({9, 150});
  return c;
}

// Has three layouts: a new page at each discipline, a new page at each teacher, or a continuous
// list that ends with the totals. Lines are appended to what the list already holds.
bool ConstruireLignesProfesseurs(const TOptionsProfesseurs& options, bool noirEtBlanc,
                                 const TJeuxCouleurs& jeu, TLignesService& lignes) {
  if (lignes.LignesParPage() <= 0) return false;
  // The options can also be set without passing through DeOctets, so the priority of the page per
  // discipline is applied again here.
  const bool parProfesseur = options.UnePageParProfesseur && !options.UnePageParDiscipline;
  const std::uint32_t n = S::NombreLignesVisibles();
  TLigneService discipline;
  bool avecDiscipline = false;
  for (std::uint32_t i = 1; i <= n; ++i) {
    const std::uint32_t ligne = S::LigneAuRang(i);
    if (ligne == 0) continue;
    const S::TLigneService& r = S::Ligne(ligne);
    TLigneService l = LigneProfesseur(ligne, jeu);
    if (options.UnePageParDiscipline) {
      if (r.Ressource == 0 && i > 1) FinirBlocEtCompleter(lignes);
      Ajouter(lignes, std::move(l));
    } else if (parProfesseur) {
      if (r.Ressource == 0) {
        // The discipline's line is held back until a teacher follows, so a discipline without
        // teachers prints nothing in this layout.
        discipline = std::move(l);
        avecDiscipline = true;
      } else if (r.Matiere == 0) {
        FinirBlocEtCompleter(lignes);
        // Every teacher's page begins with his discipline's line.
        if (avecDiscipline) Ajouter(lignes, discipline, false);
        // The held line above was added as a copy, and so serves again for the next teacher of the
        // discipline.
        Ajouter(lignes, std::move(l));
      } else {
        Ajouter(lignes, std::move(l));
      }
    } else {
      Ajouter(lignes, std::move(l));
    }
  }
  if (options.UnePageParDiscipline || parProfesseur) {
    if (!lignes.Vide()) lignes.Derniere().FinDeBloc = true;
  } else {
    // The totals cover all the rows, so they are printed only when the list is not cut into pages
    // by discipline or teacher.
    Ajouter(lignes, LigneTotaux(noirEtBlanc, jeu));
  }
  return true;
}

std::vector<TColonne> ColonnesProfesseurs(const TOptionsProfesseurs& o, bool besoinsTRMD) {
  std::vector<TColonne> c = {{1, 100}, {2, 200}, {3, 200}, {4, 200}};
  if (o.Modalite) c.push_back({5, 100});
  if (o.Alternance) c.push_back({6, 100});
  if (o.Apport) c.push_back({7, 150});
  if (o.DureeEnseignee) c.push_back({8, 150});
  if (o.Ponderation) c.push_back({9, 150});
  if (o.DureePonderee) c.push_back({10, 150});
  if (o.AHE) c.push_back({11, 150});
  if (o.HeuresSupp) c.push_back({12, 150});
  // The option governs two columns, but cell 14 also needs besoinsTRMD: with it off, only cell 13
  // is printed.
  if (o.Besoins) {
    c.push_back({13, 150});
    if (besoinsTRMD) c.push_back({14, 150});
  }
  return c;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpService); }

}  // namespace zem::WinImpService
