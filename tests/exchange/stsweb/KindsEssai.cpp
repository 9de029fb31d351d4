#include "exchange/stsweb/KindsEssai.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Format.h"

namespace zem::tests {

namespace {

// A number added here also needs its name in NomsClasses and its ZEM_CAS in Createur, and a place
// in EstImbrique if its records have a parent.
const int Numeros[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 25};

bool EstImbrique(int numero) {
  return numero == 3 || numero == 14 || numero == 17 || numero == 18 || numero == 19 ||
         numero == 22 || numero == 25;
}

// The last value of each row is the field number used with LireChaine, EcrireChaine and the
// Cardinal calls. Field 6 is the only integer.
const TInfoPropriete ProprietesEssai[] = {
    {"Champ0", "string", tkLString, nullptr, 0}, {"Champ1", "string", tkLString, nullptr, 1},
    {"Champ2", "string", tkLString, nullptr, 2}, {"Champ3", "string", tkLString, nullptr, 3},
    {"Champ4", "string", tkLString, nullptr, 4}, {"Champ5", "string", tkLString, nullptr, 5},
    {"Lien", "Cardinal", tkInteger, nullptr, 6}, {"Journal", "string", tkLString, nullptr, 7},
};

template <int N>
class TArticleEssaiDe : public TArticleEssai {
 public:
  const TClasseArticle& ClasseArticle() const override;
  int NumeroTableEssai() const override { return N; }
};

// Constant data, ready before any class object is built.
const char* const NomsClasses[26] = {"",
                                     "TArticleEssai1",
                                     "TArticleEssai2",
                                     "TArticleEssai3",
                                     "TArticleEssai4",
                                     "TArticleEssai5",
                                     "TArticleEssai6",
                                     "TArticleEssai7",
                                     "TArticleEssai8",
                                     "TArticleEssai9",
                                     "TArticleEssai10",
                                     "TArticleEssai11",
                                     "TArticleEssai12",
                                     "TArticleEssai13",
                                     "TArticleEssai14",
                                     "TArticleEssai15",
                                     "TArticleEssai16",
                                     "TArticleEssai17",
                                     "TArticleEssai18",
                                     "TArticleEssai19",
                                     "",
                                     "",
                                     "TArticleEssai22",
                                     "",
                                     "",
                                     "TArticleEssai25"};

// The 8 is the number of rows in ProprietesEssai and must change with it.
template <int N>
const TClasseArticleDe<TArticleEssaiDe<N>> ClasseEssai{NomsClasses[N], &ClasseTArticleImportExport,
                                                       ProprietesEssai, 8};

template <int N>
const TClasseArticle& TArticleEssaiDe<N>::ClasseArticle() const {
  return ClasseEssai<N>;
}

template <int N>
std::unique_ptr<TTableImportExport> CreerTable(TBase* base) {
  return std::make_unique<TTableEssai>(ClasseEssai<N>, base, N);
}

using TCreer = std::unique_ptr<TTableImportExport> (*)(TBase*);

// Template arguments must be constants, so the switch turns a number known at run time into the
// matching CreerTable<n>. A number without a case, such as 20, gives a null pointer.
TCreer Createur(int numero) {
  switch (numero) {
#define ZEM_CAS(n) \
  case n:          \
    return &CreerTable<n>;
    ZEM_CAS(1)
    ZEM_CAS(2)
    ZEM_CAS(3)
    ZEM_CAS(4)
    ZEM_CAS(5)
    ZEM_CAS(6)
    ZEM_CAS(7)
    ZEM_CAS(8) ZEM_CAS(9) ZEM_CAS(10) ZEM_CAS(11) ZEM_CAS(12) ZEM_CAS(13) ZEM_CAS(14) ZEM_CAS(15)
        ZEM_CAS(16) ZEM_CAS(17) ZEM_CAS(18) ZEM_CAS(19) ZEM_CAS(22) ZEM_CAS(25)
#undef ZEM_CAS
            default : return nullptr;
  }
}

}  // namespace

std::vector<std::string>& Transferes() {
  static std::vector<std::string> liste;
  return liste;
}

std::function<void(const std::string& code)>& AuTransfert() {
  static std::function<void(const std::string& code)> action;
  return action;
}

PErreurStatut TArticleEssai::Convertir(int numeroChamp, const std::string& texte) {
  // Only the text fields 0 to 5 are handled here; the link, the log and other numbers go to the
  // base class.
  if (numeroChamp < 0 || numeroChamp > 5)
    return TArticleImportExport::Convertir(numeroChamp, texte);
  if (texte == "EXCEPTION") throw EZem("conversion impossible");
  if (texte == "ERREUR")
    return std::make_unique<TErreurStatut>("champ refusé", TErreurStatut::StatutErreur);
  if (texte == "AVERTIR")
    return std::make_unique<TErreurStatut>("champ douteux", TErreurStatut::StatutAvertissement);
  EcrireChaine(numeroChamp, texte);
  // The log grows in the order of conversion: field 0 given "A" then field 1 given "B" leaves
  // "0=A;1=B;". A text that raises or returns a status has already left, so it is neither stored
  // nor logged.
  EcrireChaine(7, LireChaine(7) + std::to_string(numeroChamp) + "=" + texte + ";");
  return nullptr;
}

PErreurStatut TArticleEssai::LierAuParent() {
  // Kinds that are not nested succeed without touching field 6, whether or not they have a parent.
  if (!EstImbrique(NumeroTableEssai())) return nullptr;
  if (!Parent) return ErreurLienParent();
  EcrireCardinal(6, Parent->Numero());
  return nullptr;
}

PErreurStatut TArticleEssai::TerminerLecture() {
  if (LireChaine(0) == "REFUS")
    return std::make_unique<TErreurStatut>("article refusé", TErreurStatut::StatutErreur);
  return nullptr;
}

PErreurStatut TArticleEssai::Transferer() {
  const std::string code = LireChaine(0);
  // The codes that return a status leave before the record is listed, so Transferes holds
  // successful transfers only.
  if (code == "ECHEC")
    return std::make_unique<TErreurStatut>("transfert impossible", TErreurStatut::StatutErreur);
  if (code == "AVERTIR") return ErreurTransfert();
  if (code == "USAGER")
    return std::make_unique<TErreurStatut>(
        "civilité inconnue",
        TErreurStatut::StatutAvertissement | TErreurStatut::StatutPourUtilisateur);
  Transferes().push_back(code);
  // The code is already in the list when the hook runs, and the association comes after it, so an
  // exception from the hook leaves the row without one.
  if (AuTransfert()) AuTransfert()(code);
  if (auto* t = dynamic_cast<TTableImportExport*>(TableReelle()))
    t->AssocierNumero(Numero(), 1000 + Numero());
  return nullptr;
}

TTableEssai::TTableEssai(const TClasseArticle& classe, TBase* base, std::uint8_t numero)
    : TTableImportExport(classe, base, numero), nom_("TTableEssai" + std::to_string(numero)) {}

TKindsEssai::TKindsEssai(const std::vector<int>& numeros, bool aCoteDuProgramme) {
  // The program's own kinds step aside for the life of the object.
  if (!aCoteDuProgramme) {
    // The loop walks the saved copy because it removes lines from the registry itself. The
    // destructor registers the same copy again.
    kinds_ = ImportExport::Registre();
    for (const TLigneRegistreSTS& l : kinds_) ImportExport::RetirerTable(l.ClasseTable);
  }
  std::vector<int> liste = numeros;
  if (liste.empty()) liste.assign(std::begin(Numeros), std::end(Numeros));
  int ordre = 0;
  // The new kinds are placed after the highest order still registered. From an empty registry, the
  // list {3, 14} gets orders 1 and 2; beside kinds reaching 40 it would get 41 and 42.
  for (const TLigneRegistreSTS& l : ImportExport::Registre()) ordre = std::max(ordre, l.Ordre);
  for (int n : liste) {
    TLigneRegistreSTS ligne;
    ligne.Ordre = ++ordre;
    ligne.ClasseTable = "TTableEssai" + std::to_string(n);
    ligne.NumeroTable = static_cast<std::uint8_t>(n);
    ligne.Import = true;
    ligne.Creer = Createur(n);
    ImportExport::EnregistrerTable(ligne);
    classes_.push_back(ligne.ClasseTable);
  }
  Transferes().clear();
}

// The test kinds are removed before the program's own return. When those were left in place,
// kinds_ is empty and the second loop does nothing.
TKindsEssai::~TKindsEssai() {
  AuTransfert() = nullptr;
  for (const std::string& c : classes_) ImportExport::RetirerTable(c);
  for (const TLigneRegistreSTS& l : kinds_) ImportExport::EnregistrerTable(l);
}

std::vector<std::string> Lignes(TImportExport& ie, int numero) {
  std::vector<std::string> r;
  TTableImportExport* t = ie.Table(numero);
  if (!t) return r;
  // Ranks start at 1 and follow index NumeroIndex0 until AucuneLigne. A table the run does not
  // have gives an empty list, just like a table without rows.
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t n = t->NumeroAuRang(rang, t->NumeroIndex0);
    if (n == AucuneLigne) break;
    TArticle* a = t->Article(n);
    r.push_back(a->LireChaine(0) + "|" + a->LireChaine(1) + "|" +
                std::to_string(a->LireCardinal(6)) + "|" + a->LireChaine(7));
  }
  return r;
}

}  // namespace zem::tests
