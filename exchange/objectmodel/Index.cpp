/*
 * Orders a table's rows by key using two sets of row numbers: LignesTriees holds the placed rows
 * in key order, LignesATrier those still to be placed. Indexer and Desindexer move rows in and out
 * as the table changes, and the reading methods call RangerEnAttente before they look at a rank.
 * Comparer and ComparerArticle give the key order on which the 1-based binary searches rest. They
 * read the current column values, so a row has to leave LignesTriees before its key changes.
 * Uniqueness is enforced at placement and can be asked beforehand through Viole.
 */
#include "exchange/objectmodel/Index.h"

#include <algorithm>
#include <vector>

#include "exchange/objectmodel/ChampReference.h"
#include "exchange/objectmodel/ListeArticles.h"
#include "framework/ApplicationCorvane.h"
#include "framework/Traceur.h"

namespace zem {

// Table is set before the segments are added because AjouterSegment resolves columns through it.
// The loop counts live rows, not slots: with rows 0, 2 and 3 and NombreArticles 3, row 1 is
// skipped and the loop ends after row 3.
TIndex::TIndex(std::string nom, TCustomTable* table,
               const std::vector<TSegmentIndexChamp>& segments, TRegleUnicite regle)
    : Nom(std::move(nom)), Table(table), RegleUnicite(regle) {
  for (const TSegmentIndexChamp& s : segments) AjouterSegment(s.Champ, s.Descendant, s.Mode);
  if (!table) return;
  // Every row waits; LignesATrier is a set of row indexes, in increasing order.
  for (std::uint32_t l = 0, vus = 0;
       vus < static_cast<std::uint32_t>(table->NombreArticles) && l < AucuneLigne; ++l) {
    if (!table->LigneExiste(l)) continue;
    LignesATrier.AjouterALaFin(l);
    ++vus;
  }
  if (RegleUnicite != ruiSansRegle) RangerEnAttente();
}

TIndex::TIndex(const TIndex& source, TCustomTable* table)
    : Nom(source.Nom),
      Table(table),
      Etat(source.Etat),
      RegleUnicite(source.RegleUnicite),
      ChampsConcernes(source.ChampsConcernes),
      Segments(source.Segments) {
  // The copied segments still point to the source's columns and are rebound here by number. A
  // number the destination table lacks leaves the segment on the source's column.
  for (TSegment& s : Segments)
    if (table && table->Champ(s.Numero)) s.Champ = table->Champ(s.Numero);
  // Rows are taken over by number without comparing keys, so the ranks hold only if the
  // destination has the same key values at the same rows.
  LignesTriees.Copier(source.LignesTriees);
  LignesATrier.Copier(source.LignesATrier);
}

TIndex::~TIndex() { Etat = EI_Detruite; }

const std::string& NomIndex(const TIndex* index) { return index->Nom; }
TIndex* CopierIndex(const TIndex* index, TCustomParametre* parametre) {
  return index->CopierIndex(parametre);
}

// A null parameter, or one of another class, makes p null and the copy stays on this index's
// table. The test for TIndexReferences keeps the copy's class, which building a plain TIndex would
// lose.
TIndex* TIndex::CopierIndex(TCustomParametre* parametre) const {
  auto* p = dynamic_cast<TParametreAssignationIndex*>(parametre);
  if (dynamic_cast<const TIndexReferences*>(this))
    return new TIndexReferences(static_cast<const TIndexReferences&>(*this),
                                p ? p->TableDestination : Table);
  return new TIndex(*this, p ? p->TableDestination : Table);
}

void TIndex::AjouterSegment(std::int32_t champ, std::uint8_t descendant, std::int32_t mode) {
  Segments.push_back({Table ? Table->Champ(champ) : nullptr, champ, descendant, mode});
  if (champ >= 0 && champ < NombreMaxChamps) ChampsConcernes.Inclure(champ);
}

// Going from loading to valid places the waiting rows only under a rule; without one they are left
// for the next read. On a refusal the loading state comes back, but the rows placed before the
// refused one stay placed.
bool TIndex::SetEtat(TEtatInstance etat) {
  if (etat == Etat) return true;
  if (Etat == EI_EnChargement && etat == EI_Valide && RegleUnicite != ruiSansRegle) {
    const TEtatInstance ancien = Etat;
    Etat = EI_Valide;
    if (!RangerEnAttente()) {
      Etat = ancien;
      return false;
    }
  }
  Etat = etat;
  return true;
}

// The first segment that differs decides. A 254 from ComparerValeur is brought to 1 before the
// sign is turned, so a descending segment gives -1 for it. Equal keys give 0; Placer and the sort
// in RangerEnBloc then order by row number.
int TIndex::Comparer(std::uint32_t a, std::uint32_t b) const {
  for (const TSegment& s : Segments) {
    if (!s.Champ) continue;
    int r = s.Champ->ComparerValeur(*s.Champ, a, b, s.Mode, 0);
    if (r == 254) r = 1;
    if (s.Descendant) r = -r;
    if (r != 0) return r;
  }
  return 0;
}

// Negative means that the article's key comes before the row's. An article without a table
// compares equal to any row, and a segment whose column is missing on one side is passed over.
int TIndex::ComparerArticle(const TArticle& article, std::uint32_t ligne) const {
  if (!article.Table) return 0;
  for (const TSegment& s : Segments) {
    if (!s.Champ) continue;
    // The article's column of the same number; the reference column of a
    // transient table's origins compares against the article's origin.
    TCustomChamp* source = article.Table == Table ? s.Champ : article.Table->Champ(s.Numero);
    if (!source) continue;
    int r = s.Champ->ComparerValeur(*source, article.Ligne, ligne, s.Mode, 0);
    if (r == 254) r = 1;
    if (s.Descendant) r = -r;
    if (r != 0) return r;
  }
  return 0;
}

// One non-null segment makes the whole key non-null: (null, 5) still falls under
// ruiCleUniqueSiNonNulle. Segments without a column are ignored.
bool TIndex::EstCleNulle(std::uint32_t ligne) const {
  for (const TSegment& s : Segments)
    if (s.Champ && !s.Champ->EstNulle(ligne)) return false;
  return true;
}

bool TIndex::EstCleNulleArticle(const TArticle& article) const {
  if (!article.Table) return true;
  for (const TSegment& s : Segments) {
    TCustomChamp* c = article.Table == Table ? s.Champ : article.Table->Champ(s.Numero);
    if (c && !c->EstNulle(article.Ligne)) return false;
  }
  return true;
}

// The undecided ranks lie strictly between bas and haut, and haut is the place to insert when the
// row is not found. With three placed rows and a key between ranks 2 and 3, m = 2 moves bas to 2,
// m = 3 moves haut to 3, and 3 is returned. cleEgale is raised but not cleared here, so callers
// start it at false.
int TIndex::Placer(std::uint32_t ligne, bool& present, bool& cleEgale) const {
  present = false;
  int bas = 0, haut = LignesTriees.NombreElements() + 1;
  while (haut > bas + 1) {
    const int m = (bas + haut) / 2;
    const std::uint32_t sonde = LignesTriees.Valeur(m);
    if (sonde == ligne) {
      present = true;
      return m;
    }
    const int c = Comparer(ligne, sonde);
    if (c < 0) {
      haut = m;
    } else if (c > 0) {
      bas = m;
    } else {
      // An equal key cannot be missed: rows of equal keys are adjacent, and the search ends with
      // both neighbours of the place probed. The row number then picks the side.
      cleEgale = true;
      if (ligne >= sonde)
        bas = m;
      else
        haut = m;
    }
  }
  return haut;
}

// False means that the uniqueness rule refused the row; if it was waiting, it goes on waiting.
// RangerEnAttente passes force to place whatever the state. Otherwise a loading index stores the
// row, a destroyed one ignores it, and a valid one places it at once only when a rule has to give
// its answer now.
bool TIndex::Indexer(std::uint32_t ligne, const TChangements& changements, bool nouveau,
                     bool force) {
  if (!force && Etat == EI_EnChargement) {
    LignesATrier.Ajouter(ligne);
    return true;
  }
  if (!force && Etat == EI_Detruite) return true;
  const bool maintenant =
      force || (RegleUnicite != ruiSansRegle && (nouveau || Touche(changements)));
  if (maintenant) {
    bool present = false, egal = false;
    const int position = Placer(ligne, present, egal);
    if (present) {
      LignesATrier.Enlever(ligne);
      return true;
    }
    if (RegleUnicite != ruiSansRegle && egal &&
        !(RegleUnicite == ruiCleUniqueSiNonNulle && EstCleNulle(ligne)))
      return false;
    LignesTriees.Inserer(ligne, position);
    LignesATrier.Enlever(ligne);
    return true;
  }
  if (!nouveau && !Touche(changements)) return true;
  LignesATrier.Ajouter(ligne);
  return true;
}

// Has to run while the row still holds the key it was placed under, because Placer finds it by
// that key; with new values the old entry could be missed and remain. An updated row goes back to
// waiting, a deleted one leaves both sets.
void TIndex::Desindexer(std::uint32_t ligne, const TChangements& changements, bool suppression) {
  if (!suppression && !Touche(changements)) return;
  if (LignesATrier.Contient(ligne)) {
    if (suppression) LignesATrier.Enlever(ligne);
    return;
  }
  bool present = false, egal = false;
  const int position = Placer(ligne, present, egal);
  if (!present) return;
  LignesTriees.SupprimerA(position);
  if (!suppression) LignesATrier.Ajouter(ligne);
}

// Up to 8 rows are placed one at a time, smallest first; more are sorted together. After a refusal
// the refused row stays in LignesATrier and the next call tries it again.
bool TIndex::RangerEnAttente() {
  if (LignesATrier.NombreElements() == 0) return true;
  if (LignesATrier.NombreElements() > 8) return RangerEnBloc();
  while (LignesATrier.NombreElements() > 0) {
    const std::uint32_t ligne = LignesATrier.Valeur(1);
    if (!Indexer(ligne, {}, false, true)) return false;
  }
  return true;
}

bool TIndex::RangerEnBloc() {
  // The waiting rows in row order; those placed one by one before the first
  // refused one are accepted, the others keep waiting.
  std::vector<std::uint32_t> attente;
  attente.reserve(static_cast<std::size_t>(LignesATrier.NombreElements()));
  for (int p = 1; p <= LignesATrier.NombreElements(); ++p) {
    // A row a loading index was given again while placed is placed already.
    const std::uint32_t l = LignesATrier.Valeur(p);
    bool present = false, egal = false;
    if (LignesTriees.NombreElements() > 0) Placer(l, present, egal);
    if (!present) attente.push_back(l);
  }
  std::uint32_t premierRefuse = AucuneLigne;
  // Key first, then row number: the same total order as in Placer, needed by the sort, both merges
  // and the later binary searches.
  auto ordre = [this](std::uint32_t a, std::uint32_t b) {
    const int c = Comparer(a, b);
    return c != 0 ? c < 0 : a < b;
  };
  std::vector<std::uint32_t> triees = attente;
  std::sort(triees.begin(), triees.end(), ordre);
  std::vector<std::uint32_t> placees;
  placees.reserve(static_cast<std::size_t>(LignesTriees.NombreElements()));
  for (int p = 1; p <= LignesTriees.NombreElements(); ++p)
    placees.push_back(LignesTriees.Valeur(p));
  if (RegleUnicite != ruiSansRegle) {
    // Within each run of equal keys (the placed rows' included), the first
    // waiting row refused is the smallest waiting row when a placed row
    // shares the key, else the second smallest waiting row.
    std::vector<std::uint32_t> tous;
    tous.reserve(triees.size() + placees.size());
    std::merge(triees.begin(), triees.end(), placees.begin(), placees.end(),
               std::back_inserter(tous), ordre);
    std::size_t i = 0;
    while (i < tous.size()) {
      std::size_t j = i + 1;
      while (j < tous.size() && Comparer(tous[i], tous[j]) == 0) ++j;
      if (j - i > 1 && !(RegleUnicite == ruiCleUniqueSiNonNulle && EstCleNulle(tous[i]))) {
        bool placeePresente = false;
        std::uint32_t min1 = AucuneLigne, min2 = AucuneLigne;
        for (std::size_t k = i; k < j; ++k) {
          const std::uint32_t l = tous[k];
          if (!LignesATrier.Contient(l)) {
            placeePresente = true;
            continue;
          }
          if (l < min1) {
            min2 = min1;
            min1 = l;
          } else if (l < min2) {
            min2 = l;
          }
        }
        const std::uint32_t refuse = placeePresente ? min1 : min2;
        premierRefuse = std::min(premierRefuse, refuse);
      }
      i = j;
    }
  }
  std::vector<std::uint32_t> acceptees;
  acceptees.reserve(triees.size());
  // Acceptance stops at the first refused row, not key by key. If waiting rows 4 and 7 share a key
  // that no placed row has, 7 is refused; row 4 is placed, and row 9 keeps waiting even when its
  // own key is free.
  for (std::uint32_t l : triees)
    if (l < premierRefuse) acceptees.push_back(l);
  std::vector<std::uint32_t> fusion;
  fusion.reserve(acceptees.size() + static_cast<std::size_t>(LignesTriees.NombreElements()));
  std::merge(placees.begin(), placees.end(), acceptees.begin(), acceptees.end(),
             std::back_inserter(fusion), ordre);
  LignesTriees.Vider();
  for (std::uint32_t l : fusion) LignesTriees.AjouterALaFin(l);
  LignesATrier.Vider();
  for (std::uint32_t l : attente)
    if (l >= premierRefuse) LignesATrier.AjouterALaFin(l);
  return premierRefuse == AucuneLigne;
}

int TIndex::Chercher(TArticle& article, std::uint32_t& rang, bool& cleEgale) {
  RangerEnAttente();
  cleEgale = false;
  const int n = LignesTriees.NombreElements();
  const TypeReferenceArticle ref = article.Reference();
  const bool propre = !EstReferenceNulle(ref) && ref.Table == Table;
  // The rank remembered in the article is a shortcut, taken only if it is in range, still leads to
  // the article's row and the key still compares equal. cleEgale stays false on this path.
  if (propre && article.Rang >= 1 && article.Rang <= n &&
      LignesTriees.Valeur(article.Rang) == ref.IndiceArticle &&
      ComparerArticle(article, ref.IndiceArticle) == 0) {
    rang = static_cast<std::uint32_t>(article.Rang);
    return 0;
  }
  int statut = 2;
  int bas = 0, haut = n + 1;
  std::uint32_t trouve = AucuneLigne;
  while (haut > bas + 1) {
    const int m = (bas + haut) / 2;
    const std::uint32_t sonde = LignesTriees.Valeur(m);
    const int c = ComparerArticle(article, sonde);
    if (c == 0 && propre && sonde == ref.IndiceArticle) {
      rang = static_cast<std::uint32_t>(m);
      article.Rang = m;
      return 0;
    }
    if (c < 0) {
      haut = m;
    } else if (c > 0) {
      bas = m;
    } else {
      // Goes on to the left after a match to reach the first equal key. For an article with no row
      // of its own here and keys 10, 20, 20, 30, searching 20 gives rank 2 and status 0, 25 gives
      // rank 4 and status 1, and 40 gives status 2 with article.Rang 0.
      cleEgale = true;
      statut = 0;
      trouve = static_cast<std::uint32_t>(m);
      haut = m;
    }
  }
  rang = trouve != AucuneLigne ? trouve : static_cast<std::uint32_t>(haut);
  if (rang > static_cast<std::uint32_t>(n)) {
    rang = AucuneLigne;
  } else if (statut == 2) {
    statut = 1;
  }
  article.Rang = rang == AucuneLigne ? 0 : static_cast<std::int32_t>(rang);
  return statut;
}

int TIndex::ChercherReference(const TypeReferenceArticle& reference, std::uint32_t& rang,
                              bool& trouve) {
  RangerEnAttente();
  trouve = false;
  if (Segments.empty() || !Segments[0].Champ) {
    rang = AucuneLigne;
    return 2;
  }
  TCustomChamp* colonne = Segments[0].Champ;
  const int n = LignesTriees.NombreElements();
  int bas = 0, haut = n + 1;
  while (haut > bas + 1) {
    const int m = (bas + haut) / 2;
    const int c = TMethodesReferenceArticle::Comparer(
        reference, colonne->Reference(LignesTriees.Valeur(m)), 0, 0);
    if (c <= 0) haut = m;
    if (c == 0) trouve = true;
    if (c > 0) bas = m;
  }
  rang = static_cast<std::uint32_t>(haut);
  if (rang > static_cast<std::uint32_t>(n)) {
    rang = AucuneLigne;
    return 2;
  }
  return trouve ? 0 : 1;
}

std::uint32_t TIndex::LigneAuRang(std::uint32_t rang) {
  RangerEnAttente();
  if (rang < 1 || rang > static_cast<std::uint32_t>(LignesTriees.NombreElements()))
    return AucuneLigne;
  return LignesTriees.Valeur(static_cast<int>(rang));
}

std::uint32_t TIndex::RangDeLigne(std::uint32_t ligne) {
  RangerEnAttente();
  bool present = false, egal = false;
  const int position = Placer(ligne, present, egal);
  return present ? static_cast<std::uint32_t>(position)
                 : static_cast<std::uint32_t>(LignesTriees.NombreElements() + 1);
}

// Chercher writes article.Rang, so the old value is put back. egal rises on an equal key at a row
// not recognised as the article's own; reaching its own row ends the search without raising it. A
// change that misses the key columns is answered without searching.
bool TIndex::Viole(TArticle& article, const TChangements& changements) {
  if (RegleUnicite == ruiSansRegle || !Touche(changements)) return false;
  if (RegleUnicite == ruiCleUniqueSiNonNulle && EstCleNulleArticle(article)) return false;
  std::uint32_t rang;
  bool egal = false;
  const std::int32_t rangAvant = article.Rang;
  Chercher(article, rang, egal);
  article.Rang = rangAvant;
  return egal;
}

// Ranks start at 1 and list cells at 0, hence p - 1. std::max keeps the page size at 1 for an
// empty index. Rows still waiting after a refusal are not listed.
TListeArticles* TIndex::ListeArticles() {
  RangerEnAttente();
  const int n = LignesTriees.NombreElements();
  auto* liste = new TListeArticles(true, std::max(n, 1), true);
  liste->SetNombreTotalElements(n);
  for (int p = 1; p <= n; ++p) liste->EcrireCellule({LignesTriees.Valeur(p), Table}, p - 1);
  return liste;
}

std::string TIndex::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string t = traceur->EcrireValeur("Nom", Nom);
  t += traceur->EcrireValeur("Etat", TChaineType::EtatInstanceEnChaine(Etat));
  t += traceur->EcrireValeur("RegleUnicite", TChaineType::RegleUniciteEnChaine(RegleUnicite));
  t += traceur->EcrireValeur("ChampsConcernes", ChampsConcernes.EnChaine());
  return t;
}

// The base class gets no table, so it queues no rows. The segment is pushed directly because
// AjouterSegment would look the column up by number in the table, where it may not be.
TIndexReferences::TIndexReferences(std::string nom, TCustomChamp* champ)
    : TIndex(std::move(nom), nullptr, {}, ruiSansRegle) {
  Table = champ->Table;
  Segments.push_back({champ, champ->NumeroChamp, 0, 0});
  if (champ->NumeroChamp >= 0 && champ->NumeroChamp < NombreMaxChamps)
    ChampsConcernes.Inclure(champ->NumeroChamp);
}

TIndexReferences::TIndexReferences(const TIndexReferences& source, TCustomTable* table)
    : TIndex(source, table) {}

// --- XML output ----------------------------------------------------------------

void TIndex::SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) {
  noeud = TNoeudXML();
  if (mode != ModeXMLSchema) return;
  noeud = SortieXML::AjouterElement(parent, "index");
  SortieXML::AjouterAttribut(noeud, "nom", Nom);
  switch (RegleUnicite) {
    case ruiSansRegle: SortieXML::AjouterAttribut(noeud, "unicite", "sans"); break;
    case ruiCleUnique: SortieXML::AjouterAttribut(noeud, "unicite", "unique"); break;
    case ruiCleUniqueSiNonNulle: SortieXML::AjouterAttribut(noeud, "unicite", "saufzero"); break;
    default: break;
  }
  for (const TSegment& segment : Segments) {
    if (!segment.Champ) continue;
    TNoeudXML champ;
    segment.Champ->SaveToXMLNode(noeud, mode, champ);
    SortieXML::AjouterAttribut(champ, "sens", segment.Descendant ? "decroissant" : "croissant");
    SortieXML::AjouterAttribut(champ, "mode", std::to_string(segment.Mode));
  }
}

}  // namespace zem
