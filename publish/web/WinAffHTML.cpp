/*
 * Backs the window that lists the published pictures, split by kind and by the Modifie flag. Trier
 * writes two sort keys into the records of a list, and the store's index IndexListes then gives
 * the order, so rows are found by rank with no separate sorted list. PremierRang and NombreLignes
 * bound a list within that index, and ImageDeLaLigne turns a row into a record number. Such
 * numbers feed SupprimerImages, which removes files, pages and records, and FichiersARegenerer,
 * which describes the pictures to draw again. Without an open table the functions that use it
 * return 0 or an empty list.
 */
#include "publish/web/WinAffHTML.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "model/courses/WinPeriode.h"
#include "publish/web/PagesHTML.h"
#include "store/Xi.h"

namespace zem::WinAffHTML {

namespace {

using namespace WinHTML;

// The key that comes before every record of the kind and list in index 2.
TImagePublication CleDebut(std::uint8_t genre, bool modifie) {
  TImagePublication c{};
  c.GenrePublication = genre;
  c.Modifie = modifie;
  // Minus infinity sorts below any key that Cle produces, so the rank of this key is that of the
  // list's first record.
  c.CleTri1 = c.CleTri2 = -std::numeric_limits<double>::infinity();
  return c;
}

double Cle(const TImagePublication& i, std::uint32_t numero, const std::string& colonne) {
  // Names sort by their rank in the name index, since a key has to be a number.
  if (colonne == ColonneNom)
    return Xi::RangDe(ImagesPublication, numero, IndexNom);
  if (colonne == ColonnePeriode) return i.Periode;
  if (colonne == ColonneDateD) return i.DateDebut;
  if (colonne == ColonneDateF) return i.DateFin;
  // Counted back from a far date so that the newest file comes first in rising order: a file one
  // day newer gets a key lower by 1.
  if (colonne == ColonneInfos) return EncodeDate(3000, 12, 31) - i.DateFichier;
  // An unknown or empty column gives equal keys and so does not affect the order.
  return 0;
}

void Effacer(const std::string& fichier) {
  // The error code form does not throw when the file is missing or locked, and the outcome is
  // ignored.
  std::error_code e;
  std::filesystem::remove(FIO::VersChemin(fichier), e);
}

}  // namespace

std::uint32_t Trier(std::uint8_t genre, bool modifie, const std::string& colonne1,
                    const std::string& colonne2) {
  if (!ImagesPublication) return 0;
  // The records of the list in index 5 order, then their keys written.
  std::vector<std::uint32_t> numeros;
  TImagePublication cle{};
  cle.GenrePublication = genre;
  cle.Modifie = modifie;
  Xi::TCurseurXi c(ImagesPublication, IndexModifie);
  // Records of one kind and list are neighbours in this index, so the first one that differs ends
  // the walk.
  for (bool sur = c.Chercher(&cle); sur; sur = c.Suivant()) {
    const auto& i = *static_cast<const TImagePublication*>(c.Article());
    if (i.GenrePublication != genre || i.Modifie != modifie) break;
    numeros.push_back(c.Numero());
  }
  // Records are changed only after the walk, so the cursor does not move over an index while its
  // records are being rewritten.
  for (const std::uint32_t n : numeros) {
    const auto& stocke = *static_cast<const TImagePublication*>(Xi::Article(ImagesPublication, n));
    // Both keys before the record is made current: a rank asked of the
    // store gives the buffer its stored record again.
    const double cle1 = Cle(stocke, n, colonne1), cle2 = Cle(stocke, n, colonne2);
    if (!Xi::AllerA(ImagesPublication, n)) continue;
    ImagesPublication->CleTri1 = cle1;
    ImagesPublication->CleTri2 = cle2;
    Xi::Modifier(ImagesPublication);
  }
  return static_cast<std::uint32_t>(numeros.size());
}

std::uint32_t PremierRang(std::uint8_t genre, bool modifie) {
  if (!ImagesPublication) return 0;
  const TImagePublication c = CleDebut(genre, modifie);
  return Xi::RangDeCle(ImagesPublication, IndexListes, &c);
}

std::uint32_t NombreLignes(std::uint8_t genre, bool modifie) {
  if (!ImagesPublication) return 0;
  // The end of a list is the start of the next: the modified list of the same kind, or the
  // unmodified list of the next kind. If the lists start at ranks 6 and 10, the first has 4 rows.
  const TImagePublication fin = modifie ? CleDebut(static_cast<std::uint8_t>(genre + 1), false)
                                        : CleDebut(genre, true);
  return Xi::RangDeCle(ImagesPublication, IndexListes, &fin) - PremierRang(genre, modifie);
}

std::uint32_t ImageDeLaLigne(std::uint8_t genre, bool modifie, std::uint32_t ligne) {
  // Rows count from 1, so with a first rank of 6 row 3 is rank 8. Without a table NombreLignes is
  // 0, and this test returns before the store is used.
  if (ligne == 0 || ligne > NombreLignes(genre, modifie)) return 0;
  return Xi::NumeroAuRang(ImagesPublication, PremierRang(genre, modifie) + ligne - 1, IndexListes);
}

std::uint32_t SupprimerImages(std::uint8_t genre, const std::vector<std::uint32_t>& images) {
  if (!ImagesPublication) return 0;
  InitialiserCheminsPublication();
  const std::string dossier = CheminGenre(genre);
  std::vector<std::uint32_t> supprimees;
  for (const std::uint32_t n : images) {
    if (!Xi::Vivant(ImagesPublication, n)) continue;
    const auto& i = *static_cast<const TImagePublication*>(Xi::Article(ImagesPublication, n));
    std::error_code e;
    // A record is dropped only if its picture was really removed here; when the file is missing or
    // cannot be deleted, the record stays and is not counted.
    if (std::filesystem::remove(
            FIO::VersChemin(FIO::JoindreChemin(dossier, i.NomFichier.str() + ".gif")), e) &&
        !e)
      supprimees.push_back(n);
  }
  std::sort(supprimees.begin(), supprimees.end());
  supprimees.erase(std::unique(supprimees.begin(), supprimees.end()), supprimees.end());
  for (const std::uint32_t n : supprimees) {
    if (!Xi::AllerA(ImagesPublication, n)) continue;
    // The pages go before the record, because their name is read from the current record.
    SupprimerPagesRessource(ImagesPublication->NomFichier.str(), genre);
    Xi::Supprimer(ImagesPublication);
  }
  // When the last picture goes, the kind's list page and frameset page have nothing left to show,
  // so they are deleted and the root's pages made again.
  if (!supprimees.empty() && Xi::NombreArticles(ImagesPublication) == 0) {
    const std::string f = RepertoireGenre(genre);
    Effacer(FIO::JoindreChemin(dossier, "_" + f + ExtensionPages));
    Effacer(FIO::JoindreChemin(RepertoirePublication, f + ExtensionPages));
    PagesHTML::GenererPagesIndex();
  }
  return static_cast<std::uint32_t>(supprimees.size());
}

std::uint32_t PeriodeAuRang(std::uint32_t rang) {
  if (rang == 0) return 0;
  std::uint32_t n = 0;
  // The rank counts from 1 in the order of this index; a rank past the last period gives 0, as
  // rank 0 does.
  for (auto c = WinPeriode::Unite().Vue().Curseur(WinPeriode::IndexDomaine); c.Suivant();)
    if (++n == rang) return c.Numero();
  return 0;
}

std::vector<TFichierARegenerer> FichiersARegenerer(const std::vector<std::uint32_t>& images) {
  std::vector<TFichierARegenerer> r;
  if (!ImagesPublication) return r;
  for (const std::uint32_t n : images) {
    // Deleted records are skipped, so the result can be shorter than the input and must not be
    // matched to it by position.
    if (!Xi::Vivant(ImagesPublication, n)) continue;
    const auto& i = *static_cast<const TImagePublication*>(Xi::Article(ImagesPublication, n));
    TFichierARegenerer f;
    f.FixerGenreImage(i.Genre);
    f.FixerGenrePublication(i.GenrePublication);
    f.FixerRessource(i.Ressource);
    f.FixerSemaines(i.Semaines);
    f.FixerDates(i.DateDebut, i.DateFin);
    // The picture stores its period as a rank while the request takes a record number; with no
    // matching period the field keeps its initial value.
    if (const std::uint32_t p = PeriodeAuRang(i.Periode)) f.FixerPeriode(p);
    r.push_back(f);
  }
  return r;
}

}  // namespace zem::WinAffHTML
