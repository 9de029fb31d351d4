/*
 * Gives the kinds of the file their common behaviour, driven by each class's description: the
 * declared properties decide how a text is converted, and the key fields make the index used to
 * search by code. The index has to be defined before such a search, because its number is kept in
 * the description at that moment. The table side adds and lists rows through transient articles,
 * which stand for a new row or a search key and are released once used.
 */
#include "exchange/stsweb/ClasseArticleSTS.h"

#include <algorithm>

#include "exchange/objectmodel/ConversionImportExport.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"

namespace zem {

void TDescriptionKindSTS::DefinirIndexSTS(TTable& table) const {
  if (!nomIndex_) return;
  std::vector<std::int32_t> segments;
  // Each key field takes three numbers, itself and two zeros: the key {0, 1} gives 0, 0, 0, 1, 0,
  // 0.
  for (std::int32_t champ : cle_) segments.insert(segments.end(), {champ, 0, 0});
  NumeroIndex = table.AjouterIndex(nomIndex_, segments, unique_ ? ruiCleUnique : ruiSansRegle);
}

PErreurStatut TArticleSTS::Convertir(int numeroChamp, const std::string& texte) {
  const TClasseArticle& classe = ClasseArticle();
  if (numeroChamp < 0 || numeroChamp >= classe.NombreProprietes)
    return TArticleImportExport::Convertir(numeroChamp, texte);
  // The declared type name picks the conversion; a type not named below is kept as text.
  const std::string_view type = classe.Proprietes[numeroChamp].NomDuType;
  if (type == "Boolean")
    EcrireBooleen(numeroChamp, TConversionImportExport::TexteVersBooleen(texte));
  else if (type == "Double")
    EcrireReel(numeroChamp, TConversionImportExport::TexteVersReel(texte));
  else if (type == "Cardinal")
    EcrireCardinal(numeroChamp,
                   static_cast<std::uint32_t>(TConversionImportExport::TexteVersEntier(texte)));
  else if (type == "TDateTime")
    EcrireDateHeure(numeroChamp, TConversionImportExport::TexteVersDate(texte));
  else
    EcrireChaine(numeroChamp, texte);
  return nullptr;
}

void TArticleSTS::GetCode(std::string& texte) {
  const TDescriptionKindSTS* d = Description();
  if (d && d->ChampCode() >= 0)
    texte = LireChaine(d->ChampCode());
  else
    texte.clear();
}

void TArticleSTS::PreparerRechercheParCode(const std::string& texte, int& numeroIndex) {
  const TDescriptionKindSTS* d = Description();
  // Without a code field, numeroIndex keeps the caller's value and nothing is written.
  if (!d || d->ChampCode() < 0) return;
  EcrireChaine(d->ChampCode(), texte);
  numeroIndex = static_cast<int>(d->NumeroIndex);
}

PErreurStatut TArticleSTS::ConvertirEffectif(int numeroChamp, const std::string& texte) {
  const std::int32_t valeur = TConversionImportExport::TexteVersEntier(texte);
  // A text that is no count was read as -1, which as a cardinal is more
  // than four thousand million pupils.
  EcrireCardinal(numeroChamp, static_cast<std::uint32_t>(std::max(valeur, 0)));
  if (valeur >= 0) return nullptr;
  // The 0 is already stored when this warning is made. Field 0 serves to name the row in the
  // message.
  return std::make_unique<TErreurStatut>(
      Traduction::TraduireFormat("ArticleSTSEffectifIllisible", texte,
                                 std::string(ClasseArticle().Proprietes[numeroChamp].Nom),
                                 LireChaine(0)),
      TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
          TErreurStatut::StatutPourUtilisateur);
}

PErreurStatut TArticleSTS::ConvertirCode(int numeroChamp, const std::string& texte,
                                         std::uint8_t numeroTable, bool erreur) {
  PErreurStatut statut;
  EcrireCardinal(numeroChamp, ImportExport
                                  ? ImportExport::CleVersNumeroArticle(
                                        texte, numeroTable, false, erreur, *ImportExport, statut)
                                  : AucuneLigne);
  return statut;
}

// The computed count wins unless it is 0, when the planned one serves. The cap keeps the result
// positive: 3000000000 gives 2147483647 rather than a negative number.
std::int32_t TArticleSTS::Effectif(int champPrevu, int champCalcule) const {
  const std::uint32_t calcule = LireCardinal(champCalcule);
  const std::uint32_t n = calcule != 0 ? calcule : LireCardinal(champPrevu);
  return static_cast<std::int32_t>(std::min<std::uint32_t>(n, 2147483647u));
}

std::uint32_t TArticleSTS::EtablissementDuRun() const {
  return ImportExport && ImportExport->Etablissement != 0
             ? ImportExport->Etablissement
             : WinEtablissement::NumeroEtablissementPrincipal();
}

// Does nothing when the article's table is not an import-export one.
void TArticleSTS::Associer(std::uint32_t numero) {
  if (auto* table = dynamic_cast<TTableImportExport*>(TableReelle()))
    table->AssocierNumero(Numero(), numero);
}

std::uint32_t TTableImportExportSTS::AjouterLigne(
    const std::function<void(TArticle& article)>& remplir, PErreurStatut& statut,
    std::uint32_t indexRetrouver) {
  TArticle* a = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  remplir(*a);
  std::uint32_t numero = AucuneLigne;
  // Creer hands back an error when the row is refused. Given an index, the row may prove to be
  // there already: an exact match, trouve at 0, returns its number and drops the error. Without an
  // index, trouve stays at 2 and the error becomes the status.
  if (std::unique_ptr<TErreur> erreur = a->Creer(this)) {
    int trouve = 2;
    const std::uint32_t rang =
        indexRetrouver == AucuneLigne ? AucuneLigne : Chercher(*a, indexRetrouver, trouve);
    if (trouve == 0)
      numero = NumeroAuRang(rang, indexRetrouver);
    else
      statut = TErreurStatut::CreerDepuisException(
          std::move(erreur), TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  } else {
    numero = a->Numero();
  }
  a->Liberer();
  return numero;
}

// Relies on an index sorted by champ first, so that equal values follow each other. For 7 among 5,
// 7, 7, 9, the walk starts at the first 7, collects both and stops at 9.
std::vector<std::uint32_t> TTableImportExportSTS::LignesDe(std::uint32_t index, int champ,
                                                           std::uint32_t valeur) {
  std::vector<std::uint32_t> lignes;
  TArticle* cle = ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  cle->EcrireCardinal(champ, valeur);
  int trouve = 2;
  std::uint32_t rang = Chercher(*cle, index, trouve);
  cle->Liberer();
  for (; trouve != 2 && rang != AucuneLigne; ++rang) {
    const std::uint32_t numero = NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    TArticle* a = Article(numero);
    if (!a || a->LireCardinal(champ) != valeur) break;
    lignes.push_back(numero);
  }
  return lignes;
}

void TTableImportExportSTS::ListerLignesDe(std::uint32_t index, int champ, TArticle* parent,
                                           TListeArticles& liste) {
  if (!parent) return;
  for (const std::uint32_t numero : LignesDe(index, champ, parent->Numero()))
    liste.AjouterArticle(Article(numero));
}

namespace ImportExport {

namespace {
// The cast matters where char is signed: the bytes of an accented letter would be negative, pass
// for blanks and be trimmed off the end of a word such as café.
bool EstBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string SansBlancsFinaux(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

// Only the view shrinks here; the one copy is made by SansBlancsFinaux, and a text of blanks alone
// gives an empty string.
std::string SansBlancsAutour(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  return SansBlancsFinaux(texte);
}

namespace {
// The three %s take, in order, the text read, the name of the field and the row's field 0, as
// ConvertirEffectif passes them.
const Traduction::TTexte TextesKinds[] = {
    {"ArticleSTSEffectifIllisible",
     "L'effectif « %s » (%s de %s) n'est pas un nombre : il est compté pour 0"},
};
}  // namespace

void InitialiserKinds() { Traduction::AjouterTextes(TextesKinds); }

}  // namespace ImportExport

}  // namespace zem
