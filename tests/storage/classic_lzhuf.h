// A plain, unoptimised LZHUF coder written the way the published coder is laid out (linear
// searches, byte-by-byte comparisons, one call per bit or code). The tests hold the optimised
// coder against it on inputs far larger than the reference files; the benchmark takes it as
// its baseline.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace hanu::test {

class ClassicLzhuf {
public:
    static std::string Compress(std::string_view input) {
        auto coder = std::make_unique<ClassicLzhuf>();
        return coder->Encode(input);
    }

    // Expands a well-formed image (no checks: it is the baseline, not a reader of files).
    static std::string Expand(std::string_view image) {
        auto coder = std::make_unique<ClassicLzhuf>();
        return coder->Decode(image);
    }

private:
    static constexpr int N = 4096, F = 60, THRESHOLD = 2, NIL = N;
    static constexpr int N_CHAR = 256 - THRESHOLD + F, T = N_CHAR * 2 - 1, R = T - 1;
    static constexpr unsigned MAX_FREQ = 0x8000;
    static constexpr std::uint8_t p_len[64] = {
        0x03, 0x04, 0x04, 0x04, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06, 0x06,
        0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
        0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};
    static constexpr std::uint8_t p_code[64] = {
        0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
        0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
        0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
        0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

    std::uint8_t text_buf[N + F - 1] = {};
    int match_position = 0, match_length = 0, lson[N + 1] = {}, rson[N + 257] = {}, dad[N + 1] = {};
    unsigned freq[T + 1] = {};
    int prnt[T + N_CHAR] = {};
    int son[T] = {};
    unsigned putbuf = 0;
    int putlen = 0;
    std::string out;
    std::string_view in;
    std::size_t inPos = 0;

    int getc() { return inPos < in.size() ? static_cast<std::uint8_t>(in[inPos++]) : -1; }

    void InitTree() {
        for (int i = N + 1; i <= N + 256; i++) rson[i] = NIL;
        for (int i = 0; i < N; i++) dad[i] = NIL;
    }

    void InsertNode(int r) {
        int i, p, cmp = 1;
        std::uint8_t* key = &text_buf[r];
        unsigned c;
        p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) p = rson[p];
                else { rson[p] = r; dad[r] = p; return; }
            } else {
                if (lson[p] != NIL) p = lson[p];
                else { lson[p] = r; dad[r] = p; return; }
            }
            for (i = 1; i < F; i++)
                if ((cmp = key[i] - text_buf[p + i]) != 0) break;
            if (i > THRESHOLD) {
                if (i > match_length) {
                    match_position = ((r - p) & (N - 1)) - 1;
                    if ((match_length = i) >= F) break;
                }
                if (i == match_length) {
                    if ((c = ((r - p) & (N - 1)) - 1) < static_cast<unsigned>(match_position)) match_position = c;
                }
            }
        }
        dad[r] = dad[p]; lson[r] = lson[p]; rson[r] = rson[p];
        dad[lson[p]] = r; dad[rson[p]] = r;
        if (rson[dad[p]] == p) rson[dad[p]] = r; else lson[dad[p]] = r;
        dad[p] = NIL;
    }

    void DeleteNode(int p) {
        int q;
        if (dad[p] == NIL) return;
        if (rson[p] == NIL) q = lson[p];
        else if (lson[p] == NIL) q = rson[p];
        else {
            q = lson[p];
            if (rson[q] != NIL) {
                do { q = rson[q]; } while (rson[q] != NIL);
                rson[dad[q]] = lson[q]; dad[lson[q]] = dad[q];
                lson[q] = lson[p]; dad[lson[p]] = q;
            }
            rson[q] = rson[p]; dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p) rson[dad[p]] = q; else lson[dad[p]] = q;
        dad[p] = NIL;
    }

    // Sends the l highest bits of the 16-bit c.
    void Putcode(int l, unsigned c) {
        putbuf |= (c & 0xFFFF) >> putlen;
        if ((putlen += l) >= 8) {
            out.push_back(static_cast<char>((putbuf >> 8) & 0xFF));
            if ((putlen -= 8) >= 8) {
                out.push_back(static_cast<char>(putbuf & 0xFF));
                putlen -= 8;
                putbuf = (c << (l - putlen)) & 0xFFFF;
            } else {
                putbuf = (putbuf << 8) & 0xFFFF;
            }
        }
    }

    void StartHuff() {
        int i, j;
        for (i = 0; i < N_CHAR; i++) { freq[i] = 1; son[i] = i + T; prnt[i + T] = i; }
        i = 0; j = N_CHAR;
        while (j <= R) { freq[j] = freq[i] + freq[i + 1]; son[j] = i; prnt[i] = prnt[i + 1] = j; i += 2; j++; }
        freq[T] = 0xffff;
        prnt[R] = 0;
    }

    void reconst() {
        int i, j, k;
        unsigned f;
        j = 0;
        for (i = 0; i < T; i++)
            if (son[i] >= T) { freq[j] = (freq[i] + 1) / 2; son[j] = son[i]; j++; }
        for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
            k = i + 1;
            f = freq[j] = freq[i] + freq[k];
            for (k = j - 1; f < freq[k]; k--) {}
            k++;
            std::memmove(&freq[k + 1], &freq[k], (j - k) * sizeof freq[0]);
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], (j - k) * sizeof son[0]);
            son[k] = i;
        }
        for (i = 0; i < T; i++) {
            if ((k = son[i]) >= T) prnt[k] = i; else prnt[k] = prnt[k + 1] = i;
        }
    }

    void update(int c) {
        int i, j, l;
        unsigned k;
        if (freq[R] == MAX_FREQ) reconst();
        c = prnt[c + T];
        do {
            k = ++freq[c];
            if (k > freq[l = c + 1]) {
                while (k > freq[++l]) {}
                l--;
                freq[c] = freq[l]; freq[l] = k;
                i = son[c]; prnt[i] = l; if (i < T) prnt[i + 1] = l;
                j = son[l]; son[l] = i;
                prnt[j] = c; if (j < T) prnt[j + 1] = c;
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }

    void EncodeChar(unsigned c) {
        unsigned i = 0;
        int j = 0, k = prnt[c + T];
        do {
            i >>= 1;
            if (k & 1) i += 0x8000;
            j++;
        } while ((k = prnt[k]) != R);
        Putcode(j, i);
        update(static_cast<int>(c));
    }

    void EncodePosition(unsigned c) {
        unsigned i = c >> 6;
        Putcode(p_len[i], static_cast<unsigned>(p_code[i]) << 8);
        Putcode(6, (c & 0x3f) << 10);
    }

    void EncodeEnd() {
        if (putlen) out.push_back(static_cast<char>((putbuf >> 8) & 0xFF));
    }

    unsigned getbuf = 0;
    int getlen = 0;
    std::uint8_t d_code[256] = {}, d_len[256] = {};

    void FillGetbuf() {
        while (getlen <= 8) {
            int i = getc();
            if (i < 0) i = 0;
            getbuf |= static_cast<unsigned>(i) << (8 - getlen);
            getlen += 8;
        }
    }

    int GetBit() {
        FillGetbuf();
        const unsigned i = getbuf;
        getbuf = (getbuf << 1) & 0xFFFF;
        getlen--;
        return (i & 0x8000) ? 1 : 0;
    }

    int GetByte() {
        FillGetbuf();
        const unsigned i = getbuf;
        getbuf = (getbuf << 8) & 0xFFFF;
        getlen -= 8;
        return static_cast<int>((i >> 8) & 0xFF);
    }

    int DecodeChar() {
        unsigned c = son[R];
        while (c < static_cast<unsigned>(T)) {
            c += GetBit();
            c = son[c];
        }
        c -= T;
        update(static_cast<int>(c));
        return static_cast<int>(c);
    }

    int DecodePosition() {
        unsigned i = GetByte(), c = static_cast<unsigned>(d_code[i]) << 6, j = d_len[i];
        j -= 2;
        while (j--) i = (i << 1) + GetBit();
        return static_cast<int>(c | (i & 0x3f));
    }

    std::string Decode(std::string_view image) {
        in = image;
        for (int v = 0; v < 64; ++v)
            for (int b = 0; b < 256; ++b)
                if ((b >> (8 - p_len[v])) == (p_code[v] >> (8 - p_len[v]))) { d_code[b] = static_cast<std::uint8_t>(v); d_len[b] = p_len[v]; }
        std::uint32_t textsize = 0;
        for (int b = 0; b < 4; ++b) textsize |= static_cast<std::uint32_t>(getc() & 0xFF) << (8 * b);
        if (textsize == 0) return out;
        int i, j, k, r, c;
        StartHuff();
        for (i = 0; i < N - F; i++) text_buf[i] = ' ';
        r = N - F;
        for (std::uint32_t count = 0; count < textsize;) {
            c = DecodeChar();
            if (c < 256) {
                out.push_back(static_cast<char>(c));
                text_buf[r++] = static_cast<std::uint8_t>(c);
                r &= (N - 1);
                count++;
            } else {
                i = (r - DecodePosition() - 1) & (N - 1);
                j = c - 255 + THRESHOLD;
                for (k = 0; k < j; k++) {
                    c = text_buf[(i + k) & (N - 1)];
                    out.push_back(static_cast<char>(c));
                    text_buf[r++] = static_cast<std::uint8_t>(c);
                    r &= (N - 1);
                    count++;
                }
            }
        }
        return out;
    }

    std::string Encode(std::string_view input) {
        in = input;
        const auto textsize = static_cast<std::uint32_t>(input.size());
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>(textsize >> (8 * b)));
        if (textsize == 0) return out;
        int i, c, len, r, s, last_match_length;
        StartHuff();
        InitTree();
        s = 0;
        r = N - F;
        for (i = s; i < r; i++) text_buf[i] = ' ';
        for (len = 0; len < F && (c = getc()) != -1; len++) text_buf[r + len] = static_cast<std::uint8_t>(c);
        for (i = 1; i <= F; i++) InsertNode(r - i);
        InsertNode(r);
        do {
            if (match_length > len) match_length = len;
            if (match_length <= THRESHOLD) {
                match_length = 1;
                EncodeChar(text_buf[r]);
            } else {
                EncodeChar(255 - THRESHOLD + match_length);
                EncodePosition(match_position);
            }
            last_match_length = match_length;
            for (i = 0; i < last_match_length && (c = getc()) != -1; i++) {
                DeleteNode(s);
                text_buf[s] = static_cast<std::uint8_t>(c);
                if (s < F - 1) text_buf[s + N] = static_cast<std::uint8_t>(c);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                InsertNode(r);
            }
            while (i++ < last_match_length) {
                DeleteNode(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) InsertNode(r);
            }
        } while (len > 0);
        EncodeEnd();
        return out;
    }
};

} // namespace hanu::test
